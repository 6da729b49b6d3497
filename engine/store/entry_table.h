#pragma once
// The in-memory entries behind every key/value store, with the rules of key_value_store (defaults, wrong-type
// reads, dirty flag, write observer). Lookups with a string_view key do not allocate; a set allocates only for a
// new key or a longer text.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/store/key_value_store.h"
#include "engine/store/store_value.h"

namespace engine {

class entry_table {
public:
    std::int32_t get_int(std::string_view key, std::int32_t fallback) const;
    float get_float(std::string_view key, float fallback) const;
    std::string get_text(std::string_view key, std::string_view fallback) const;

    void set_int(std::string_view key, std::int32_t value);
    void set_float(std::string_view key, float value);
    void set_text(std::string_view key, std::string_view value);

    bool has_key(std::string_view key) const { return slots_.find(key) != slots_.end(); }
    std::optional<value_type> type_of(std::string_view key) const {
        const auto it = slots_.find(key);
        if (it == slots_.end()) return std::nullopt;
        return engine::type_of(it->second.value);
    }
    void delete_key(std::string_view key);
    void delete_all();

    std::vector<store_entry> entries() const;
    std::size_t size() const { return slots_.size(); }
    // Visits every entry in key order: f(const std::string& key, const store_value& value).
    template <class F>
    void for_each(F&& f) const {
        for (const auto& [key, s] : slots_) f(key, s.value);
    }

    bool dirty() const { return dirty_; }
    void mark_clean() { dirty_ = false; }
    // Counts changes; lets a saver tell whether anything changed since a given moment.
    std::uint64_t generation() const { return generation_; }

    void set_write_observer(write_observer observer) { observer_ = std::move(observer); }

    // Replaces every entry with ones read from storage: not a change (stays clean), the observer is not told.
    void replace_all(std::vector<store_entry> loaded);

private:
    struct slot {
        store_value value;
        mutable bool type_warned = false;
    };

    const store_value* find_typed(std::string_view key, value_type wanted) const;
    // An int or a float (never a text: a text reuses its buffer in set_text).
    void set_number(std::string_view key, store_value value);
    void changed();
    void notify(std::string_view key, const store_value& value) const;

    std::map<std::string, slot, std::less<>> slots_;
    bool dirty_ = false;
    std::uint64_t generation_ = 0;
    write_observer observer_;
};

} // namespace engine
