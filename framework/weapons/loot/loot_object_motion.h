#pragma once
// Makes a loot object bob and spin: with useMovement its local height is offset plus a triangle wave between 0 and
// range of the game time x verticalSpeed; with useRotation its local rotation turns by the Euler angles direction x
// horizontalSpeed degrees once per frame (a turn per frame, not per second).
#include "engine/core/component.h"
#include "engine/math/vec3.h"

namespace TarvikFPSRuntime {

class LootObjectMotion : public engine::component_of<LootObjectMotion> {
public:
    void on_frame() override;

    float GetRange() const { return range; }
    void SetRange(float value) { range = value; }
    float GetVerticalSpeed() const { return verticalSpeed; }
    void SetVerticalSpeed(float value) { verticalSpeed = value; }
    float GetOffset() const { return offset; }
    void SetOffset(float value) { offset = value; }
    bool UseMovement() const { return useMovement; }
    void UseMovement(bool value) { useMovement = value; }
    float GetHorizontalSpeed() const { return horizontalSpeed; }
    void SetHorizontalSpeed(float value) { horizontalSpeed = value; }
    engine::vec3 GetDirection() const { return direction; }
    void SetDirection(engine::vec3 value) { direction = value; }
    bool UseRotation() const { return useRotation; }
    void UseRotation(bool value) { useRotation = value; }

    // Designer data.
    float range = 1;         // metres
    float verticalSpeed = 1; // wave units per second
    float offset = 1;        // metres
    bool useMovement = true;
    float horizontalSpeed = 1; // degrees per frame along direction
    engine::vec3 direction{0, 1, 0};
    bool useRotation = true;
};

} // namespace TarvikFPSRuntime
