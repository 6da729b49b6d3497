#pragma once
// Turns its object about the vertical at 100 degrees per second of game time, from the angles it started with.
#include "engine/core/component.h"
#include "engine/math/vec3.h"

class Rotate : public engine::component_of<Rotate> {
public:
    static constexpr float degrees_per_second = 100;

    engine::vec3 angle; // Euler degrees

    void on_first_frame() override;
    void on_frame() override;
};
