/*
 * Plays the landing dip as a routine that rewrites the pivot's local position once per frame,
 * relative to where it stood at the start.
 */
#include "framework/characters/effects/camera_landing_effect.h"

#include "engine/core/world.h"
#include "engine/math/scalar.h"
#include "framework/characters/effects/fov_animation_settings.h"

namespace TarvikFPSRuntime {

engine::routine CameraLandingEffect::PlayEffect(float inAirTime) {
    float time = 0;
    const float speed = 1.0f / (duration > 0 ? duration : FOVAnimationSettings::ShortestDuration);
    engine::transform* pivot = camera.get();
    const engine::vec3 remembered = pivot != nullptr ? pivot->local_position() : engine::vec3{};
    // With amountPersent 0.5, a fall of 0.5 s gives 0.25 before the limits apply.
    const float depth = engine::mathf::clamp(inAirTime * amountPersent, amountLimit.min, amountLimit.max);
    while (time < 1) {
        // Time advances before the curve is read, so the last pass evaluates at 1 or just beyond.
        time += engine::time().delta * speed;
        if (engine::transform* p = camera.get())
            p->set_local_position({remembered.x, remembered.y + curve.evaluate(time) * depth, remembered.z});
        co_await engine::next_frame{};
    }
}

} // namespace TarvikFPSRuntime
