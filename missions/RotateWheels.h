#pragma once
// Wheels that keep turning, Speed degrees per second about their own axes on real time (so also while the game is
// paused), until StopWheelsRotate stops them for good.
#include "engine/core/component.h"
#include "engine/math/vec3.h"

class RotateWheels : public engine::component_of<RotateWheels> {
public:
    engine::vec3 Speed; // degrees per second per axis
    bool stopRotation = false;

    void on_frame() override;
    void StopWheelsRotate() { stopRotation = true; }

    const engine::call_table* calls() const override;
};
