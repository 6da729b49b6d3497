#pragma once
// The weapon's sway: the look input ("Mouse X", "Mouse Y" through AInput) times amount, held to maxAmount, moves
// the weapon's target off its rest position; the pose moves toward the target at speed x frame time.
#include "engine/math/vec3.h"

namespace TarvikFPSRuntime {

class WeaponSwaySystem final {
public:
    engine::vec3 GetSwayPosition(engine::vec3 currentPosition, engine::vec3 originalPosition) const;

    float GetAmount() const { return amount; }
    void SetAmount(float value) { amount = value; }
    float GetMaxAmount() const { return maxAmount; }
    void SetMaxAmount(float value) { maxAmount = value; }
    float GetSpeed() const { return speed; }
    void SetSpeed(float value) { speed = value; }

    float amount = 0;
    float maxAmount = 0;
    float speed = 0;
};

} // namespace TarvikFPSRuntime
