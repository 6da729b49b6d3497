#pragma once
// Internals may include each other.
#include "engine/physics/detail/grid.h"
