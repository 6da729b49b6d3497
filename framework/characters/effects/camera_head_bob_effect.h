#pragma once
// The walking bob of the camera pivot, chosen by the controller's movement state (compared whole first, then the
// Crouched and Zooming bits). Without input the scrolls reset and the pivot glides back to its rest; the pivot
// approaches its target at the settings' speed.
#include <memory>

#include "engine/core/handle.h"
#include "engine/core/transform.h"
#include "engine/math/vec2.h"
#include "framework/characters/controller/controller_state.h"
#include "framework/characters/effects/head_bob_settings.h"

namespace TarvikFPSRuntime {

class CameraHeadBobEffect {
public:
    void Initialize(engine::transform& transform_, float moveBackwardsMultiplier_, float moveSideMultiplier_);
    void ScrollHeadBob(engine::vec2 movementInput, ControllerState controllerState);
    void SetDefaultPosition(engine::vec3 position) { defaultPosition = position; }
    void SetCameraHeight(float height) { defaultPosition.y = height; }

    const std::shared_ptr<HeadBobSettings>& GetSettings() const { return settings; }
    void SetSettings(std::shared_ptr<HeadBobSettings> value) { settings = std::move(value); }
    engine::vec3 GetFinalOffset() const { return finalOffset; }
    void SetFinalOffset(engine::vec3 value) { finalOffset = value; }
    float GetMoveBackwardsMultiplier() const { return moveBackwardsMultiplier; }
    void SetMoveBackwardsMultiplier(float value) { moveBackwardsMultiplier = value; }
    float GetMoveSideMultiplier() const { return moveSideMultiplier; }
    void SetMoveSideMultiplier(float value) { moveSideMultiplier = value; }

    std::shared_ptr<HeadBobSettings> settings; // designer asset

private:
    engine::handle<engine::transform> transform;
    float moveBackwardsMultiplier = 0;
    float moveSideMultiplier = 0;
    float xScroll = 0;
    float yScroll = 0;
    engine::vec3 finalOffset;
    engine::vec3 defaultPosition;
};

} // namespace TarvikFPSRuntime
