#pragma once
// What a character controller's move touched; passed to on_controller_hit during the move. Valid during the call.
#include "engine/math/vec3.h"

namespace engine {

class character_controller;
class collider;
class rigid_body;
class scene_object;
class transform;

struct controller_hit {
    engine::character_controller* controller = nullptr;
    engine::collider* collider = nullptr;     // the collider touched
    engine::rigid_body* rigid_body = nullptr; // its attached body, null when static
    engine::transform* transform = nullptr;
    engine::scene_object* object = nullptr;
    vec3 point;
    vec3 normal;
    vec3 move_direction;   // unit direction of the move that touched
    float move_length = 0; // metres the move still had to go at the touch
};

} // namespace engine
