#pragma once
// The magazine alone: ammoCount bullets of at most maxAmmoCount (both 0 until the template sets them). AddAmmo never
// fills past the capacity; AmmoSubtraction and SetAmmoCount store any value (the reload clamps what it reads).
#include "engine/core/component.h"
#include "framework/weapons/ammo/i_weapon_ammo_system.h"

namespace TarvikFPSRuntime {

class WeaponAmmoSystem : public engine::component_of<WeaponAmmoSystem>, public IWeaponAmmoSystem {
public:
    int GetAmmoCount() const override { return ammoCount; }
    int GetMaxAmmoCount() const override { return maxAmmoCount; }
    void AddAmmo(int value) override;
    void AmmoSubtraction() override { --ammoCount; }
    bool HasAmmo() const override { return ammoCount > 0; }
    virtual bool IsFull() const { return ammoCount == maxAmmoCount; }
    virtual void SetAmmoCount(int value) { ammoCount = value; }
    void SetMaxAmmoCount(int value) { maxAmmoCount = value; }

    int ammoCount = 0;
    int maxAmmoCount = 0;
};

} // namespace TarvikFPSRuntime
