/*
 * Feeds the footstep passes from the first-person controller looked up once at creation.
 */
#include "framework/characters/footsteps/fp_footstep_sound_system.h"

#include "engine/app/log.h"
#include "engine/core/scene_object.h"

namespace TarvikFPSRuntime {

void FPFootstepSoundSystem::on_create() {
    // The base fetches the audio source and terrain manager; without this call no clip could play.
    FootstepSoundSystem::on_create();
    controller = object().get_component<FPController>();
    if (!controller)
        engine::log::warning("[FPFootstepSoundSystem] '" + object().name() + "' has no first-person controller.");
}

bool FPFootstepSoundSystem::IsJumped() {
    const FPController* c = controller.get();
    return c != nullptr && c->IsJumped();
}

bool FPFootstepSoundSystem::IsGrounded() {
    const FPController* c = controller.get();
    return c != nullptr && c->IsGrounded();
}

engine::vec3 FPFootstepSoundSystem::GetVelocity() {
    const FPController* c = controller.get();
    // Zero speed fits no stock band, so a switched-off controller makes no steps.
    return c != nullptr && c->IsEnabled() ? c->GetVelocity() : engine::vec3{};
}

} // namespace TarvikFPSRuntime
