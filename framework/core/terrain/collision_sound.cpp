/*
 * Chooses an impact sound by comparing collision speed with each entry's threshold.
 */
#include "framework/core/terrain/collision_sound.h"

#include "engine/core/scene_object.h"
#include "engine/physics/collision.h"

namespace TarvikFPSRuntime {

void CollisionSound::on_collision_enter(const engine::collision& contact) {
    if (kickSounds.empty()) return;
    const float v = contact.relative_velocity.length();
    const std::shared_ptr<engine::audio_clip>* chosen = nullptr;
    // No early exit, so the last match wins: thresholds 1, 4, 8 at speed 5 choose the entry with
    // 4.
    for (const KickSound& k : kickSounds)
        if (k.velocity < v) chosen = &k.sound;
    engine::audio_source* source = audioSource.get();
    if (chosen != nullptr && *chosen && source != nullptr) source->play_one_shot(*chosen);
}

} // namespace TarvikFPSRuntime
