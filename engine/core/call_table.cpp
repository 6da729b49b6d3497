/*
 * Finds a bound method by name, searching the class's own table before its base tables.
 */
#include "engine/core/call_table.h"

#include "engine/core/scheduler.h"

namespace engine {

call_table::call_table(const call_table* parent, std::initializer_list<call_entry> entries)
    : parent_(parent), entries_(entries) {
    for (const call_entry& e : entries_) intern_name(e.name);
}

const call_entry* call_table::find(std::string_view name) const {
    // Nearest table first, so a derived entry hides a base entry of the same name.
    for (const call_table* t = this; t != nullptr; t = t->parent_)
        for (const auto& e : t->entries_)
            if (e.name == name) return &e;
    return nullptr;
}

} // namespace engine
