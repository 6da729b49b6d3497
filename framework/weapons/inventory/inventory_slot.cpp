/*
 * Hashes a slot from its key and its item's address, the same two values that Equals compares.
 */
#include "framework/weapons/inventory/inventory_slot.h"

#include "framework/core/utility/hash_combine.h"

namespace TarvikFPSRuntime {

const InventorySlot InventorySlot::Empty{};

std::size_t InventorySlot::GetHashCode() const {
    return CombineHashes(static_cast<int>(key), static_cast<const WeaponItem*>(weaponItem.get()));
}

} // namespace TarvikFPSRuntime
