#pragma once
// Marks a scene object as a ladder the walking player can climb (framework/characters/ladder/ladder_climb_system.h):
// where on it the climb steers (its collider's top, moved by centerOffset) and which way the climber faces for the
// horizontal camera range (its backward direction, turned by rotationOffset). A game script of the framework's
// characters, in no namespace.
#include "engine/core/component.h"
#include "engine/math/vec3.h"

class InteractiveLadder : public engine::component_of<InteractiveLadder> {
public:
    engine::vec3 centerOffset;   // metres, added to the climb point
    engine::vec3 rotationOffset; // Euler degrees, turning the climber's facing
};
