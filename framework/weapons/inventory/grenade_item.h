#pragma once
// A grenade item: always of the group "Grenades".
#include "framework/weapons/inventory/weapon_item.h"

namespace TarvikFPSRuntime {

class GrenadeItem : public WeaponItem {
public:
    static constexpr const char* GroupName = "Grenades";
    GrenadeItem() { group = GroupName; }
};

} // namespace TarvikFPSRuntime
