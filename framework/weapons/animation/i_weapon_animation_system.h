#pragma once
// What the inventory's routines ask of a weapon's animation: the take-out trigger and the two waits.
namespace TarvikFPSRuntime {

class IWeaponAnimationSystem {
public:
    virtual ~IWeaponAnimationSystem() = default;
    virtual float GetTakeInTime() const = 0;  // seconds
    virtual float GetTakeOutTime() const = 0; // seconds
    virtual void PlayTakeOutAnimation() = 0;
};

} // namespace TarvikFPSRuntime
