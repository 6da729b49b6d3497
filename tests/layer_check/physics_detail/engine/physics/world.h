#pragma once
// A public header that includes an internal: the layer check must name this file.
#include "engine/physics/detail/solver.h"
