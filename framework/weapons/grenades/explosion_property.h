#pragma once
// One distance band of an explosion: what a collider whose transform lies between minDistance and maxDistance of
// the blast (world units, both ends included) takes: damage, a push (impulse, with the upward modifier) and, on
// the player, a camera shake (none: no shake). `amplitude` is a designer value that no step reads.
// Two bands are equal when their distance ranges are; the hash reads the same two fields, so equal bands hash alike.
#include <cstddef>
#include <memory>

#include "framework/characters/camera/camera_shake.h"

namespace TarvikFPSRuntime {

class ExplosionProperty {
public:
    using Shake = std::shared_ptr<CameraShake::Shake>;

    // Every field zero and no shake: the band of a distance that no band holds.
    static const ExplosionProperty none;

    ExplosionProperty() = default;
    ExplosionProperty(int damage_, float amplitude_, float impulse_, float upwardsModifier_, float minDistance_,
                      float maxDistance_, Shake shake_)
        : damage(damage_), amplitude(amplitude_), impulse(impulse_), upwardsModifier(upwardsModifier_),
          minDistance(minDistance_), maxDistance(maxDistance_), shake(std::move(shake_)) {}

    int GetDamage() const { return damage; }
    void SetDamage(int value) { damage = value; }
    float GetAmplitude() const { return amplitude; }
    void SetAmplitude(float value) { amplitude = value; }
    float GetImpulse() const { return impulse; }
    void SetImpulse(float value) { impulse = value; }
    float GetUpwardsModifier() const { return upwardsModifier; }
    void SetUpwardsModifier(float value) { upwardsModifier = value; }
    float GetMinDistance() const { return minDistance; }
    void SetMinDistance(float value) { minDistance = value; }
    float GetMaxDistance() const { return maxDistance; }
    void SetMaxDistance(float value) { maxDistance = value; }
    const Shake& GetShake() const { return shake; }
    void SetShake(Shake value) { shake = std::move(value); }

    // The distance lies in the band, both ends included.
    bool Contains(float distance) const { return minDistance <= distance && distance <= maxDistance; }

    bool Equals(const ExplosionProperty& other) const {
        return minDistance == other.minDistance && maxDistance == other.maxDistance;
    }
    friend bool operator==(const ExplosionProperty& a, const ExplosionProperty& b) { return a.Equals(b); }
    std::size_t GetHashCode() const;

    int damage = 0;
    float amplitude = 0;
    float impulse = 0;
    float upwardsModifier = 0;
    float minDistance = 0;
    float maxDistance = 0;
    Shake shake;
};

} // namespace TarvikFPSRuntime
