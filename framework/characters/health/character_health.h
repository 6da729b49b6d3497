#pragma once
// The health of a character: impact damage by speed bands, regeneration after damage, sounds (damage, impact,
// heartbeat at low health, death) and the wiring of its hit areas.
//
// Each damage plays the damage sound while alive, then restarts the regeneration with its full delay (only while
// alive). Regeneration writes health directly: no events, no hit flash. The heartbeat runs on game time.
#include <memory>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/core/handle.h"
#include "framework/characters/health/health_sound_effects.h"
#include "framework/characters/health/object_health.h"
#include "framework/characters/health/regeneration_properties.h"
#include "framework/characters/health/velocity_damage.h"

namespace TarvikFPSRuntime {

class CharacterHealth : public engine::component_of<CharacterHealth, ObjectHealth> {
public:
    void on_create() override;
    void on_frame() override { HeartbeatProcessing(); }
    void on_collision_enter(const engine::collision& contact) override;

    virtual void StartRegeneration();
    virtual void StopRegeneration() { regenerationCoroutine.Stop(); }
    virtual engine::routine RegenerationProcessing(RegenerationProperties property);
    // Every band holding velocity (> 0) deals its damage, while the component is switched on.
    virtual void VelocityDamageHandler(float velocity);
    virtual void InitializeHealthHitAreas();
    virtual void HeartbeatProcessing();
    virtual void PlayTakeDamageSound() { PlayOnce(healthSoundEffects.takeDamageSound); }
    virtual void PlayVelocityDamageSound() { PlayOnce(healthSoundEffects.velocityDamageSound); }
    virtual void PlayDeathSound() { PlayOnce(healthSoundEffects.deathSound); }

    const std::vector<VelocityDamage>& GetVelocityDamageProperties() const { return velocityDamageProperties; }
    void SetVelocityDamageProperties(std::vector<VelocityDamage> value) { velocityDamageProperties = std::move(value); }
    const RegenerationProperties& GetRegenerationProperties() const { return regenerationSettings; }
    void SetRegenerationProperties(RegenerationProperties value) { regenerationSettings = value; }
    // Stored only: regeneration starts after damage whatever its value.
    bool UseRegeneration() const { return useRegeneration; }
    void UseRegeneration(bool value) { useRegeneration = value; }
    const HealthSoundEffects& GetHealthSoundEffects() const { return healthSoundEffects; }
    void SetHealthSoundEffects(HealthSoundEffects value) { healthSoundEffects = std::move(value); }

    std::vector<VelocityDamage> velocityDamageProperties;
    HealthSoundEffects healthSoundEffects;
    RegenerationProperties regenerationSettings;
    bool useRegeneration = true;

protected:
    void PlayOnce(const std::shared_ptr<engine::audio_clip>& clip);

    engine::handle<engine::audio_source> audioSource;
    OwnedCoroutine<RegenerationProperties> regenerationCoroutine;
    float storedHeartbeatRate = 0; // game time of the last heartbeat
};

} // namespace TarvikFPSRuntime
