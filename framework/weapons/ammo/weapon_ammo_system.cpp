/*
 * Adds bullets up to the capacity: 25 plus 10 with maxAmmoCount 30 gives 30.
 */
#include "framework/weapons/ammo/weapon_ammo_system.h"

#include <algorithm>

namespace TarvikFPSRuntime {

void WeaponAmmoSystem::AddAmmo(int value) { ammoCount = std::min(ammoCount + value, maxAmmoCount); }

} // namespace TarvikFPSRuntime
