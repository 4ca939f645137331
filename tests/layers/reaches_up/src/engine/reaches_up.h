// A search that knows the controller: the layer check must refuse it.
#pragma once

#include "ui/quorb.h"
