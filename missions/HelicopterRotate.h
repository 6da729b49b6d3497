#pragma once
// Spins a helicopter's rotors: each turns about its own vertical axis at rotationSpeed degrees per second of game
// time. The other speeds are designer values no operation reads.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"

class HelicopterRotate : public engine::component_of<HelicopterRotate> {
public:
    std::vector<engine::handle<engine::scene_object>> elisa; // the rotors
    float idleRotationSpeed = 1000;
    float movingRotationSpeed = 2000;
    float elisaAngle = 0;
    bool spinDifference = true;
    float currentYRotation = 0;
    float rotationSpeed = 1000; // degrees per second

    void on_frame() override;
};
