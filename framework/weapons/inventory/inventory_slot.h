#pragma once
// A key-bound slot of an inventory group: equal when the keys are equal and the items are the same asset.
#include <cstddef>
#include <memory>

#include "engine/input/key_code.h"
#include "framework/weapons/inventory/weapon_item.h"

namespace TarvikFPSRuntime {

class InventorySlot {
public:
    static const InventorySlot Empty;

    InventorySlot() = default;
    InventorySlot(engine::key_code key_, std::shared_ptr<WeaponItem> weaponItem_)
        : key(key_), weaponItem(std::move(weaponItem_)) {}

    engine::key_code GetKey() const { return key; }
    void SetKey(engine::key_code value) { key = value; }
    const std::shared_ptr<WeaponItem>& GetWeaponItem() const { return weaponItem; }
    void SetWeaponItem(std::shared_ptr<WeaponItem> value) { weaponItem = std::move(value); }

    bool Equals(const InventorySlot& other) const { return key == other.key && weaponItem == other.weaponItem; }
    friend bool operator==(const InventorySlot& a, const InventorySlot& b) { return a.Equals(b); }
    std::size_t GetHashCode() const;

    engine::key_code key = engine::key_code::none;
    std::shared_ptr<WeaponItem> weaponItem;
};

} // namespace TarvikFPSRuntime
