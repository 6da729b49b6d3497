// Outside the physics folder: must be named.
#include "engine/nav/mesh.h"
#include "engine/physics/detail/grid.h"
