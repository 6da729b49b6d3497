// A physics source may include the internals.
#include "engine/physics/world.h"
#include "engine/physics/detail/solver.h"
