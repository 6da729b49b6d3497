/*
 * Looks up the shine effect on activation, then moves its location on each frame.
 */
#include "shell/PlayShineEffect.h"

#include "engine/core/scene_object.h"
#include "engine/core/world.h"

void PlayShineEffect::on_activate() {
    if (services::shine_effect* e = object().get_component<services::shine_effect>()) ShineEffect = *e;
}

void PlayShineEffect::on_frame() {
    CurrentTime += engine::time().delta * Speed;
    // The overshoot is dropped: 1.02 becomes 0, not 0.02.
    if (CurrentTime >= 1) CurrentTime = 0;
    if (services::shine_effect* e = ShineEffect.get()) e->set_location(CurrentTime);
}
