// Other tests may not: must be named.
#include "engine/physics/detail/grid.h"
