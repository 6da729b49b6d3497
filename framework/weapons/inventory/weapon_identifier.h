#pragma once
// Marks a weapon object under the inventory's container with the item it is.
#include <memory>

#include "engine/core/component.h"
#include "framework/weapons/inventory/weapon_item.h"

namespace TarvikFPSRuntime {

class WeaponIdentifier : public engine::component_of<WeaponIdentifier> {
public:
    const std::shared_ptr<WeaponItem>& GetWeaponItem() const { return item; }
    void SetWeaponItem(std::shared_ptr<WeaponItem> value) { item = std::move(value); }

    std::shared_ptr<WeaponItem> item;
};

} // namespace TarvikFPSRuntime
