#pragma once
// A non-player character's footsteps: the speed of the navigation agent on its object (the core's own), always
// grounded, never jumping. Switches on and off with the core, when there is one: a creature moved by its agent
// alone sounds its steps as well.
#include "engine/core/handle.h"
#include "engine/nav/nav_agent.h"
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
    engine::handle<engine::nav_agent> navMeshAgent;
};

} // namespace TarvikFPSRuntime::AI
