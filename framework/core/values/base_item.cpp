/*
 * Draws a fresh identifier at default construction; the defaulted copy keeps its source's.
 */
#include "framework/core/values/base_item.h"

#include "framework/core/utility/tarvik_extension.h"

namespace TarvikFPSRuntime {

BaseItem::BaseItem() : id(TarvikExtension::GenerateID(32)) {}

} // namespace TarvikFPSRuntime
