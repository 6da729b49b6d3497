#pragma once
// A named group of slots. The slot list is shared with the inventory's tables (copies of the group see the same
// list). Equality and the hash both go by the name alone, so groups that are equal hash alike.
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "framework/weapons/inventory/inventory_slot.h"

namespace TarvikFPSRuntime {

class InventoryGroup {
public:
    using Slots = std::vector<InventorySlot>;

    static const InventoryGroup Empty;

    InventoryGroup() = default;
    InventoryGroup(std::string name_, std::shared_ptr<Slots> inventorySlots_)
        : name(std::move(name_)), inventorySlots(std::move(inventorySlots_)) {}

    const std::string& GetName() const { return name; }
    void SetName(std::string value) { name = std::move(value); }
    const std::shared_ptr<Slots>& GetInventorySlots() const { return inventorySlots; }
    void SetInventorySlotsRange(std::shared_ptr<Slots> value) { inventorySlots = std::move(value); }
    // An index outside the list is the caller's error.
    const InventorySlot& GetInventorySlot(int index) const {
        return inventorySlots->at(static_cast<std::size_t>(index));
    }
    void SetInventorySlot(int index, InventorySlot slot) {
        inventorySlots->at(static_cast<std::size_t>(index)) = std::move(slot);
    }
    int GetInventorySlotsLength() const { return inventorySlots ? static_cast<int>(inventorySlots->size()) : 0; }

    bool Equals(const InventoryGroup& other) const { return name == other.name; }
    friend bool operator==(const InventoryGroup& a, const InventoryGroup& b) { return a.Equals(b); }
    std::size_t GetHashCode() const;

    std::string name;
    std::shared_ptr<Slots> inventorySlots;
};

} // namespace TarvikFPSRuntime
