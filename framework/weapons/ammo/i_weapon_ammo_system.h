#pragma once
// A weapon's magazine as the HUD, loot and the grenades see it.
namespace TarvikFPSRuntime {

class IWeaponAmmoSystem {
public:
    virtual ~IWeaponAmmoSystem() = default;
    virtual void AddAmmo(int value) = 0;
    virtual void AmmoSubtraction() = 0;
    virtual bool HasAmmo() const = 0;
    virtual int GetAmmoCount() const = 0;
    virtual int GetMaxAmmoCount() const = 0;
};

} // namespace TarvikFPSRuntime
