#pragma once
// The key/value store: the game's only persistence. 32-bit ints, 32-bit floats and texts under text keys.
//
// Rules every implementation keeps:
// - A read names a default; an absent key returns it and nothing is written.
// - A read of the wrong type (an int read of a float key, ...) returns the default; the mismatch is logged as a
//   warning once per key until the key is written again.
// - A write replaces the value (and its type) at once in memory; the next read sees it.
// - dirty() tells whether anything changed since the last flush. Writing the value a key already holds (same
//   type, same bits) is no change.
// - The write observer is called after every set with the key and the new value as text (see value_as_text);
//   both views live only for the call. It is not told of deletions or of loading.
// Single-threaded: the main thread owns the store.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include <optional>

#include "engine/store/store_value.h"

namespace engine {

using write_observer = std::function<void(std::string_view key, std::string_view value_text)>;

class key_value_store {
public:
    key_value_store() = default;
    virtual ~key_value_store() = default;
    key_value_store(const key_value_store&) = delete;
    key_value_store& operator=(const key_value_store&) = delete;

    virtual std::int32_t get_int(std::string_view key, std::int32_t fallback) const = 0;
    virtual float get_float(std::string_view key, float fallback) const = 0;
    virtual std::string get_text(std::string_view key, std::string_view fallback) const = 0;

    virtual void set_int(std::string_view key, std::int32_t value) = 0;
    virtual void set_float(std::string_view key, float value) = 0;
    virtual void set_text(std::string_view key, std::string_view value) = 0;

    virtual bool has_key(std::string_view key) const = 0;
    // The type the key holds, or nothing when it is absent.
    virtual std::optional<value_type> type_of(std::string_view key) const = 0;
    virtual void delete_key(std::string_view key) = 0;
    virtual void delete_all() = 0;

    // Every entry, sorted by key (byte order), with its type and value; for dumps, not for per-frame use.
    virtual std::vector<store_entry> entries() const = 0;

    virtual bool dirty() const = 0;
    // Saves now. True when what is saved matches memory afterwards (also when nothing had changed); on false the
    // failure has been logged, the previously saved data is intact and the store stays dirty.
    [[nodiscard]] virtual bool flush() = 0;
    // Called by the frame loop once per frame; a store that saves lazily saves here.
    virtual void end_of_frame() = 0;

    virtual void set_write_observer(write_observer observer) = 0;
};

} // namespace engine
