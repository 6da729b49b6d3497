#pragma once
// A ray from a camera into the scene: world-space origin (on the near plane) and unit direction.
#include "engine/math/vec3.h"

namespace engine {

struct view_ray {
    vec3 origin;
    vec3 direction;
    vec3 point_at(float distance) const { return origin + direction * distance; }
};

} // namespace engine
