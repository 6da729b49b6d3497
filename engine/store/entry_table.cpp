/*
 * Keeps typed values in a sorted map and tracks whether they changed. The getters go through
 * find_typed, which hands out a value only when its type matches. The setters update a slot, call
 * changed() if the content differs, and then notify the observer, which therefore sees the table
 * already marked dirty.
 */
#include "engine/store/entry_table.h"

#include <string>
#include <utility>

#include "engine/app/log.h"

namespace engine {

// No conversion takes place: with int 5 stored, get_float(key, 1.5f) returns 1.5. The result
// points into the slot, so it must be used before the entry is changed or erased.
const store_value* entry_table::find_typed(std::string_view key, value_type wanted) const {
    const auto it = slots_.find(key);
    if (it == slots_.end()) return nullptr;
    const slot& s = it->second;
    const value_type held = engine::type_of(s.value);
    if (held == wanted) return &s.value;
    if (!s.type_warned) {
        // The flag is mutable so that a const read can set it. It limits the log to one line per
        // entry until the next set, which clears it even when the value stays the same.
        s.type_warned = true;
        log::warning("store: key \"" + printable(key) + "\" holds " + to_string(held) + ", read as " +
                     to_string(wanted) + ": the default is used");
    }
    return nullptr;
}

std::int32_t entry_table::get_int(std::string_view key, std::int32_t fallback) const {
    const store_value* v = find_typed(key, value_type::int32);
    return v != nullptr ? std::get<std::int32_t>(*v) : fallback;
}

float entry_table::get_float(std::string_view key, float fallback) const {
    const store_value* v = find_typed(key, value_type::float32);
    return v != nullptr ? std::get<float>(*v) : fallback;
}

std::string entry_table::get_text(std::string_view key, std::string_view fallback) const {
    const store_value* v = find_typed(key, value_type::text);
    return v != nullptr ? std::get<std::string>(*v) : std::string(fallback);
}

void entry_table::set_number(std::string_view key, store_value value) {
    auto it = slots_.find(key);
    if (it == slots_.end()) {
        it = slots_.emplace(std::string(key), slot{std::move(value)}).first;
        changed();
    } else {
        slot& s = it->second;
        s.type_warned = false;
        if (!same_value(s.value, value)) {
            s.value = std::move(value);
            changed();
        }
    }
    // Runs for unchanged values too. It reads from the slot because value may have been moved
    // from.
    notify(it->first, it->second.value);
}

void entry_table::set_int(std::string_view key, std::int32_t value) { set_number(key, value); }

void entry_table::set_float(std::string_view key, float value) { set_number(key, value); }

void entry_table::set_text(std::string_view key, std::string_view value) {
    auto it = slots_.find(key);
    if (it == slots_.end()) {
        it = slots_.emplace(std::string(key), slot{std::string(value)}).first;
        changed();
    } else {
        slot& s = it->second;
        s.type_warned = false;
        if (auto* text = std::get_if<std::string>(&s.value)) {
            // Reuses the text's buffer.
            if (*text != value) {
                text->assign(value);
                changed();
            }
        } else {
            // A change of type counts as a change even if the text looks alike, such as "5" over
            // int 5.
            s.value = std::string(value);
            changed();
        }
    }
    notify(it->first, it->second.value);
}

// Deleting a missing key leaves dirty_ and generation_ alone, and the observer is not told of
// deletions.
void entry_table::delete_key(std::string_view key) {
    const auto it = slots_.find(key);
    if (it == slots_.end()) return;
    slots_.erase(it);
    changed();
}

void entry_table::delete_all() {
    if (slots_.empty()) return;
    slots_.clear();
    changed();
}

std::vector<store_entry> entry_table::entries() const {
    std::vector<store_entry> out;
    out.reserve(slots_.size());
    for (const auto& [key, s] : slots_) out.push_back({key, s.value});
    return out;
}

void entry_table::replace_all(std::vector<store_entry> loaded) {
    slots_.clear();
    // If a key occurs twice in the list, the later entry wins.
    for (auto& e : loaded) slots_.insert_or_assign(std::move(e.key), slot{std::move(e.value)});
}

void entry_table::changed() {
    dirty_ = true;
    ++generation_;
}

void entry_table::notify(std::string_view key, const store_value& value) const {
    if (!observer_) return;
    // Declared here so that it outlives the observer call, since the text passed on may lie in it.
    value_text_scratch scratch;
    observer_(key, value_as_text(value, scratch));
}

} // namespace engine
