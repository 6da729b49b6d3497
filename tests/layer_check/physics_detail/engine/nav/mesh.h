#pragma once
// Public physics headers are for everyone.
#include "engine/physics/world.h"
