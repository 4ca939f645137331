// A search that moves the progress bar itself: the layer check must refuse it.
#pragma once

#include "game/window.h"
