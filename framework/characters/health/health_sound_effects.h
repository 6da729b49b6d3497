/*
 * Bundles the clips and heartbeat timing of a character's health into one value that can be
 * copied, compared and hashed. Clips are shared pointers, so copies of the bundle refer to the
 * same clips, and a default bundle holds null ones.
 */
#pragma once
// The sounds of a character's health. Clips compare by identity; the rest exactly.
#include <cstddef>
#include <memory>

#include "engine/audio/audio_clip.h"
#include "framework/core/utility/hash_combine.h"

namespace TarvikFPSRuntime {

class HealthSoundEffects {
public:
    using Clip = std::shared_ptr<engine::audio_clip>;
    static const HealthSoundEffects Empty; // no clips, heartbeat every 1 s from 50 health down

    HealthSoundEffects() = default;
    // Clips arrive by value and are moved into place, so a caller can hand over its reference
    // without another count change.
    HealthSoundEffects(Clip takeDamageSound_, Clip velocityDamageSound_, Clip heartbeatSound_, float heartbeatRate_,
                       int heartbeatStartFrom_, Clip deathSound_)
        : takeDamageSound(std::move(takeDamageSound_)), velocityDamageSound(std::move(velocityDamageSound_)),
          heartbeatSound(std::move(heartbeatSound_)), heartbeatRate(heartbeatRate_),
          heartbeatStartFrom(heartbeatStartFrom_), deathSound(std::move(deathSound_)) {}

    // The clip getters return a reference to the stored pointer; copy it if the clip must outlast
    // a later set.
    const Clip& GetTakeDamageSound() const { return takeDamageSound; }
    void SetTakeDamageSound(Clip v) { takeDamageSound = std::move(v); }
    const Clip& GetVelocityDamageSound() const { return velocityDamageSound; }
    void SetVelocityDamageSound(Clip v) { velocityDamageSound = std::move(v); }
    const Clip& GetHeartbeatSound() const { return heartbeatSound; }
    void SetHeartbeatSound(Clip v) { heartbeatSound = std::move(v); }
    float GetHeartbeatRate() const { return heartbeatRate; }
    void SetHeartbeatRate(float v) { heartbeatRate = v; }
    int GetHeartbeatStartFrom() const { return heartbeatStartFrom; }
    void SetHeartbeatStartFrom(int v) { heartbeatStartFrom = v; }
    const Clip& GetDeathSound() const { return deathSound; }
    void SetDeathSound(Clip v) { deathSound = std::move(v); }

    // Two clips with the same content but separate objects make the bundles unequal.
    friend bool operator==(const HealthSoundEffects&, const HealthSoundEffects&) = default;
    // Hashes the same six fields that equality compares, so equal bundles hash alike. A new field
    // that takes part in equality must not break that rule.
    std::size_t GetHashCode() const {
        return CombineHashes(takeDamageSound, velocityDamageSound, heartbeatSound, heartbeatRate, heartbeatStartFrom,
                             deathSound);
    }

    Clip takeDamageSound;
    Clip velocityDamageSound;
    Clip heartbeatSound;
    float heartbeatRate = 1;     // seconds between beats
    int heartbeatStartFrom = 50; // health at or below which the heart beats
    Clip deathSound;
};

// Defined after the class because the type is incomplete inside its own body; inline lets several
// source files include the header.
inline const HealthSoundEffects HealthSoundEffects::Empty{};

} // namespace TarvikFPSRuntime
