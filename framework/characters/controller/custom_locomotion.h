#pragma once
// A movement that takes over the walking player's speed, direction and move vector while it runs (ladder
// climbing). By default it keeps the next move vector, and the controller applies no gravity, stick force or jump
// and does not probe the ground.
#include "engine/core/handle.h"
#include "engine/math/vec2.h"
#include "engine/math/vec3.h"

namespace TarvikFPSRuntime {

class FPCController;

class CustomLocomotion {
public:
    virtual ~CustomLocomotion() = default;
    virtual void Initialize(FPCController& controller_);
    virtual float CalculateSpeed() = 0;
    virtual engine::vec3 CalculateDirection(engine::vec2 smoothInputVector) = 0;
    virtual engine::vec3 CalculateMoveVector(engine::vec3 /*currentMoveVector*/, engine::vec3 nextMoveVector) {
        return nextMoveVector;
    }
    virtual bool UseGravity() { return false; }
    virtual bool CheckGround() { return false; }

protected:
    engine::handle<FPCController> controller;
};

} // namespace TarvikFPSRuntime
