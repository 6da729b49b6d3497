// The physics tests may reach the internals.
#include "engine/physics/detail/solver.h"
