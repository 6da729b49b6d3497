#pragma once
// One band of the damage overlay: while the health lies between minHealth and maxHealth (both included), the
// image's opacity eases toward `alpha` at lerpSpeed per second.
#include <cstddef>

namespace TarvikFPSRuntime::UI {

class HealthDamageCameraValue {
public:
    HealthDamageCameraValue() = default;
    HealthDamageCameraValue(int alpha_, int minHealth_, int maxHealth_, float lerpSpeed_)
        : alpha(static_cast<float>(alpha_)), minHealth(minHealth_), maxHealth(maxHealth_), lerpSpeed(lerpSpeed_) {}

    float GetAlpha() const { return alpha; }
    void SetAlpha(float value) { alpha = value; }
    int GetMinHealth() const { return minHealth; }
    void SetMinHealth(int value) { minHealth = value; }
    int GetMaxHealth() const { return maxHealth; }
    void SetMaxHealth(int value) { maxHealth = value; }
    float GetLerpSpeed() const { return lerpSpeed; }
    void SetLerpSpeed(float value) { lerpSpeed = value; }

    bool Contains(int health) const { return minHealth <= health && health <= maxHealth; }

    bool Equals(const HealthDamageCameraValue& other) const {
        return alpha == other.alpha && minHealth == other.minHealth && maxHealth == other.maxHealth &&
               lerpSpeed == other.lerpSpeed;
    }
    friend bool operator==(const HealthDamageCameraValue& a, const HealthDamageCameraValue& b) { return a.Equals(b); }
    std::size_t GetHashCode() const;

    float alpha = 0; // opacity 0..1
    int minHealth = 0;
    int maxHealth = 0;
    float lerpSpeed = 0; // per second
};

} // namespace TarvikFPSRuntime::UI
