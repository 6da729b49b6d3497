/*
 * Searches the class's own entries before its parents', so a derived entry hides a base one.
 */
#include "engine/core/call_table.h"

namespace engine {

const call_entry* call_table::find(std::string_view name) const {
    for (const call_table* t = this; t != nullptr; t = t->parent_)
        for (const auto& e : t->entries_)
            if (e.name == name) return &e;
    return nullptr;
}

} // namespace engine
