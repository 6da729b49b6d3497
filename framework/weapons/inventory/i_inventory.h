/*
 * Lets callers add, swap, select and drop weapons without knowing the class behind it. Items are
 * passed as shared pointers, while weapon objects come back as raw transforms that the caller does
 * not own. Groups are addressed by name and slots by key.
 */
#pragma once
// The player's weapon inventory as its callers see it.
#include <memory>
#include <string>
#include <vector>

#include "engine/input/key_code.h"
#include "framework/weapons/inventory/inventory_slot.h"

namespace engine {
// A declaration is enough here because transforms appear only as pointers.
class transform;
}

namespace TarvikFPSRuntime {

class IInventory {
public:
    using Item = std::shared_ptr<WeaponItem>;
    // Virtual, so an inventory can be destroyed through this interface.
    virtual ~IInventory() = default;
    virtual bool Add(Item weapon) = 0;
    virtual bool Remove(Item weapon) = 0;
    virtual bool Replace(Item weapon) = 0;
    virtual bool Replace(Item inventoryWeapon, Item someWeapon) = 0;
    virtual bool AddGroup(const std::string& groupName, const std::vector<InventorySlot>& slots) = 0;
    virtual bool RemoveGroup(const std::string& groupName) = 0;
    virtual bool AddSlot(const std::string& groupName, InventorySlot slot) = 0;
    virtual bool RemoveSlotFromGroup(const std::string& groupName, engine::key_code key) = 0;
    virtual bool ActivateWeapon(engine::key_code key) = 0;
    virtual bool ActivateWeapon(Item weapon) = 0;
    virtual engine::transform* GetWeaponTransform(const Item& weapon) const = 0;
    // Returns nothing, as does Drop, so a caller is not told when the request is refused because
    // another routine is running.
    virtual void HideWeapon() = 0;
    virtual void Drop() = 0;
    virtual engine::transform* GetActiveWeaponTransform() const = 0;
    virtual Item GetActiveWeaponItem() const = 0;
    virtual int WeaponCount() const = 0;
    virtual int SlotCount(const std::string& groupName) const = 0;
    virtual int GroupCount(const std::string& groupName) const = 0;
    virtual bool IsFull(const std::string& group) const = 0;
    virtual bool HasActiveWeapon() const = 0;
};

} // namespace TarvikFPSRuntime
