// An engine test that leans on the controller through a shared helper: the
// layer check must refuse it.
#include "support/helper.h"
