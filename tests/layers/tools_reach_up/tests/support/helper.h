// A shared test helper built on the controller.
#pragma once

#include "ui/commands.h"
