/*
 * Defines the name hash and the placeholder group, whose null slot list gives length 0 and must
 * not be indexed.
 */
#include "framework/weapons/inventory/inventory_group.h"

#include <functional>

namespace TarvikFPSRuntime {

const InventoryGroup InventoryGroup::Empty{"----", nullptr};

std::size_t InventoryGroup::GetHashCode() const { return std::hash<std::string>{}(name); }

} // namespace TarvikFPSRuntime
