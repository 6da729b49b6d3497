/*
 * Hands every store operation straight to the one in-memory table_, so dirty state and the write
 * observer belong to that table, and nothing here saves: a write only reaches a file when a
 * derived store's own code puts it there.
 */
#include "engine/store/table_store.h"

namespace engine {

std::int32_t table_store::get_int(std::string_view key, std::int32_t fallback) const {
    return table_.get_int(key, fallback);
}
float table_store::get_float(std::string_view key, float fallback) const { return table_.get_float(key, fallback); }
// The result is an owned string, so it outlives both the entry and the fallback's buffer.
std::string table_store::get_text(std::string_view key, std::string_view fallback) const {
    return table_.get_text(key, fallback);
}

void table_store::set_int(std::string_view key, std::int32_t value) { table_.set_int(key, value); }
void table_store::set_float(std::string_view key, float value) { table_.set_float(key, value); }
void table_store::set_text(std::string_view key, std::string_view value) { table_.set_text(key, value); }

bool table_store::has_key(std::string_view key) const { return table_.has_key(key); }
std::optional<value_type> table_store::type_of(std::string_view key) const { return table_.type_of(key); }
void table_store::delete_key(std::string_view key) { table_.delete_key(key); }
void table_store::delete_all() { table_.delete_all(); }

// The caller gets its own list: editing it leaves the table alone, and later writes do not show in
// it.
std::vector<store_entry> table_store::entries() const { return table_.entries(); }

bool table_store::dirty() const { return table_.dirty(); }

// The observer is moved into the table's call; this class keeps no copy.
void table_store::set_write_observer(write_observer observer) { table_.set_write_observer(std::move(observer)); }

} // namespace engine
