#pragma once
// The walking player's movement on a ladder (handed to the controller as its custom locomotion): no gravity, no
// ground probe, at `speed`. Vertical climbing draws the player horizontally toward the climb point (the top of
// the ladder's collider bounds, `offset` toward the world's -z, plus the ladder's centerOffset) by the whole
// distance and moves it up with forward input while the point is above (down while it is below; level counts as
// above); Free climbing moves by the input in world x and y. The top point that ends a climb is the bounds' top
// moved `offset` against the collider's own forward (kept as the game has it: the steering uses the world's axis).
#include "engine/core/handle.h"
#include "engine/math/vec3.h"
#include "framework/characters/controller/custom_locomotion.h"

class InteractiveLadder;
namespace engine {
class collider;
}

namespace TarvikFPSRuntime {

class LadderClimbLocomotion : public CustomLocomotion {
public:
    enum class ClimbDirection : std::int32_t { Vertical = 0, Free = 1 };

    float CalculateSpeed() override { return speed; }
    engine::vec3 CalculateDirection(engine::vec2 smoothInputVector) override;

    void SetLadder(InteractiveLadder* ladder_, engine::collider* ladderCollider_);
    // The ladder's top point for the end of a climb; the controller's position without a ladder collider.
    engine::vec3 GetTargetPosition() const;

    ClimbDirection climbDirection = ClimbDirection::Vertical;
    float speed = 1.25f;  // metres per second
    float offset = 0.25f; // metres in front of the ladder's bounds
    engine::handle<InteractiveLadder> ladder;
    engine::handle<engine::collider> ladderCollider;

private:
    engine::vec3 ControllerPosition() const;
};

} // namespace TarvikFPSRuntime
