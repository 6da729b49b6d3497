#pragma once
// One impact-damage band: `damage` health points for a speed in [minVelocity, maxVelocity] (units per second, both
// ends included). Equality is exact over all fields.
#include <cstddef>

#include "framework/core/utility/hash_combine.h"

namespace TarvikFPSRuntime {

class VelocityDamage {
public:
    VelocityDamage() = default;
    VelocityDamage(int damage_, float minVelocity_, float maxVelocity_)
        : damage(damage_), minVelocity(minVelocity_), maxVelocity(maxVelocity_) {}

    int GetDamage() const { return damage; }
    void SetDamage(int value) { damage = value; }
    float GetMinVelocity() const { return minVelocity; }
    void SetMinVelocity(float value) { minVelocity = value; }
    float GetMaxVelocity() const { return maxVelocity; }
    void SetMaxVelocity(float value) { maxVelocity = value; }

    friend bool operator==(const VelocityDamage&, const VelocityDamage&) = default;
    std::size_t GetHashCode() const { return CombineHashes(damage, minVelocity, maxVelocity); }

    int damage = 0;
    float minVelocity = 0;
    float maxVelocity = 0;
};

} // namespace TarvikFPSRuntime
