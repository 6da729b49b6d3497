#pragma once
// The player's footsteps, fed by the first-person controller on the same object: its velocity while it is
// switched on (zero while off), its grounded and jumped states. Without a controller nothing is ever grounded.
#include "engine/core/handle.h"
#include "framework/characters/controller/fp_controller.h"
#include "framework/characters/footsteps/footstep_sound_system.h"

namespace TarvikFPSRuntime {

class FPFootstepSoundSystem : public engine::component_of<FPFootstepSoundSystem, FootstepSoundSystem> {
public:
    void on_create() override;

    bool IsJumped() override;
    bool IsGrounded() override;
    engine::vec3 GetVelocity() override;

    FPController* GetController() const { return controller.get(); }

private:
    engine::handle<FPController> controller;
};

} // namespace TarvikFPSRuntime
