#pragma once
// What a ray or sphere cast hit. The pointers are valid during the frame of the query only: keep a handle to hold on.
#include "engine/math/vec3.h"

namespace engine {

class collider;
class rigid_body;
class transform;

struct ray_hit {
    vec3 point;         // on the surface of the hit collider
    vec3 normal;        // of that surface, unit length
    float distance = 0; // along the cast from its origin, metres (for a sphere cast: how far its centre travelled)
    engine::collider* collider = nullptr;
    engine::transform* transform = nullptr;   // the hit collider's transform
    engine::rigid_body* rigid_body = nullptr; // the hit collider's attached body, null for a static collider
};

} // namespace engine
