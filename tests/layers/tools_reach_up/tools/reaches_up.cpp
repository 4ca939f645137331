// quorb-engine reaching into the controller: the layer check must refuse it.
#include "ui/quorb.h"
