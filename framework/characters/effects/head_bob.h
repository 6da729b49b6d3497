#pragma once
// The head-bob maths without a transform: a user reads GetFinalOffset. Unlike the pivot bob it needs settings, has
// no zero-input branch, and a state no rule fits bobs with multipliers of 1.
#include <memory>

#include "engine/math/vec2.h"
#include "engine/math/vec3.h"
#include "framework/characters/controller/controller_state.h"
#include "framework/characters/effects/head_bob_settings.h"

namespace TarvikFPSRuntime {

class HeadBob {
public:
    void Initialize(engine::vec3 position, float moveBackwardsMultiplier_, float moveSideMultiplier_);
    void ScrollHeadBob(engine::vec2 movementInput, ControllerState controllerState);
    void ResetHeadBob();

    const std::shared_ptr<HeadBobSettings>& GetSettings() const { return settings; }
    void SetSettings(std::shared_ptr<HeadBobSettings> value) { settings = std::move(value); }
    engine::vec3 GetFinalOffset() const { return finalOffset; }
    void SetFinalOffset(engine::vec3 value) { finalOffset = value; }
    float GetMoveBackwardsMultiplier() const { return moveBackwardsMultiplier; }
    void SetMoveBackwardsMultiplier(float value) { moveBackwardsMultiplier = value; }
    float GetMoveSideMultiplier() const { return moveSideMultiplier; }
    void SetMoveSideMultiplier(float value) { moveSideMultiplier = value; }

    std::shared_ptr<HeadBobSettings> settings;

private:
    float moveBackwardsMultiplier = 0;
    float moveSideMultiplier = 0;
    float xScroll = 0;
    float yScroll = 0;
    bool isResetted = false; // not read
    engine::vec3 finalOffset;
    engine::vec3 defaultPosition;
    float currentStateHeight = 0; // not read
};

} // namespace TarvikFPSRuntime
