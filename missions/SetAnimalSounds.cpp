/*
 * Trigger events only flip PlaySound, and on_frame then moves the source's volume towards 1 or 0,
 * a step per frame.
 */
#include "missions/SetAnimalSounds.h"

#include <algorithm>

#include "engine/audio/audio_source.h"
#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/physics/collider.h"

void SetAnimalSounds::on_activate() {
    CurrentSecounds = 0;
    if (engine::audio_source* s = SoundSource.get()) s->set_volume(0);
}

void SetAnimalSounds::on_trigger_enter(engine::collider& other) {
    if (other.object().layer() == LayerNumber) PlaySound = true;
}

void SetAnimalSounds::on_trigger_exit(engine::collider& other) {
    if (other.object().layer() != LayerNumber) return;
    PlaySound = false;
    CurrentSecounds = 0;
}

void SetAnimalSounds::on_frame() {
    engine::audio_source* s = SoundSource.get();
    if (s == nullptr) return;
    const float step = engine::time().delta * Factor;
    // Starting from the source's own volume lets a fade turn round midway without a jump. At
    // Factor 0.5 a full fade takes 2 s.
    const float volume = PlaySound ? std::min(1.0f, s->volume() + step) : std::max(0.0f, s->volume() - step);
    s->set_volume(volume);
    CurrentVolume = volume;
}
