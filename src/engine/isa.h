// The search is compiled once for every x86-64 processor and once more for
// those with POPCNT (search_builds.cpp picks one at run time). Each copy, and
// every inline function it uses, lives in a namespace of its own, so that the
// linker never hands one build's code to the other.
#pragma once

#ifndef QUORB_ISA
#define QUORB_ISA baseline
#endif
