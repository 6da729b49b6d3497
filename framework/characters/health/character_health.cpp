/*
 * Adds sounds, regeneration, collision damage and hit areas to ObjectHealth. Creation wires the
 * callbacks, so taking damage plays a sound and starts regeneration, while death plays its own
 * sound. Collisions are turned into damage by matching their speed against configured bands.
 */
#include "framework/characters/health/character_health.h"

#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/physics/collision.h"
#include "framework/characters/health/health_hit_area.h"

namespace TarvikFPSRuntime {

void CharacterHealth::on_create() {
    ObjectHealth::on_create();
    audioSource = object().get_component<engine::audio_source>();
    regenerationCoroutine.Make(*this);
    OnTakeDamageCallback.add([this](int) {
        // A fatal hit skips this sound and leaves the death callback to play its own.
        if (IsAlive()) PlayTakeDamageSound();
        StartRegeneration();
    });
    OnDeadCallback.add([this] { PlayDeathSound(); });
    InitializeHealthHitAreas();
}

void CharacterHealth::on_collision_enter(const engine::collision& contact) {
    VelocityDamageHandler(contact.relative_velocity.length());
}

void CharacterHealth::StartRegeneration() {
    if (!IsAlive() || !regenerationCoroutine.Made()) return;
    regenerationCoroutine->Start([this](RegenerationProperties p) { return RegenerationProcessing(p); },
                                 regenerationSettings, true);
}

engine::routine CharacterHealth::RegenerationProcessing(RegenerationProperties property) {
    co_await engine::wait_seconds{property.delay};
    while (IsAlive()) {
        // Summed in a wider type so that a large health plus value cannot overflow before the cap.
        // Health 98 of 100 with value 5 gives 103, is set to 100 and ends the routine.
        const long long sum = static_cast<long long>(health) + property.value;
        if (sum >= maxHealth) {
            health = maxHealth;
            co_return;
        }
        health = static_cast<int>(sum);
        co_await engine::wait_seconds{property.rate};
    }
}

void CharacterHealth::VelocityDamageHandler(float velocity) {
    // Written as a negated test so that NaN is rejected too.
    if (!(velocity > 0) || !enabled()) return;
    for (const VelocityDamage& band : velocityDamageProperties) {
        // Both ends are inclusive and the loop goes on after a match: with bands 5 to 10 and 10 to
        // 20, a speed of 10 deals both damages.
        if (band.minVelocity <= velocity && velocity <= band.maxVelocity) {
            TakeDamage(band.damage);
            PlayVelocityDamageSound();
        }
    }
}

void CharacterHealth::InitializeHealthHitAreas() {
    for (HealthHitArea* area : object().get_components_in_children<HealthHitArea>()) area->Initialize(*this);
}

void CharacterHealth::HeartbeatProcessing() {
    const HealthSoundEffects& fx = healthSoundEffects;
    if (!IsAlive() || !fx.heartbeatSound || health > fx.heartbeatStartFrom) return;
    const double now = engine::time().time;
    // storedHeartbeatRate holds the time of the last beat, so calls sooner than heartbeatRate
    // seconds after it do nothing.
    if (now - storedHeartbeatRate < fx.heartbeatRate) return;
    PlayOnce(fx.heartbeatSound);
    storedHeartbeatRate = static_cast<float>(now);
}

void CharacterHealth::PlayOnce(const std::shared_ptr<engine::audio_clip>& clip) {
    engine::audio_source* source = audioSource.get();
    // A missing clip or audio source means silence, so callers need no checks.
    if (clip && source != nullptr) source->play_one_shot(clip);
}

} // namespace TarvikFPSRuntime
