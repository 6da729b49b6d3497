#pragma once
// A non-player character's footsteps: the speed of its core's agent, always grounded, never jumping. Switches
// on and off with the core.
#include "engine/core/handle.h"
#include "framework/characters/footsteps/footstep_sound_system.h"

namespace TarvikFPSRuntime::AI {

class AICore;

class AIFootstepSoundSystem : public engine::component_of<AIFootstepSoundSystem, FootstepSoundSystem> {
public:
    void on_create() override;

    bool IsJumped() override { return false; }
    bool IsGrounded() override { return true; }
    engine::vec3 GetVelocity() override;

    AICore* GetCore() const;

private:
    engine::handle<AICore> core;
};

} // namespace TarvikFPSRuntime::AI
