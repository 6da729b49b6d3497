#pragma once
// The store kept in memory only, for tests. flush() saves nothing: it counts the request and clears the dirty
// flag, so a test can check that the game asked for a save. end_of_frame() does nothing.
#include "engine/store/entry_table.h"
#include "engine/store/key_value_store.h"

namespace engine {

class memory_store final : public key_value_store {
public:
    memory_store() = default;

    std::int32_t get_int(std::string_view key, std::int32_t fallback) const override;
    float get_float(std::string_view key, float fallback) const override;
    std::string get_text(std::string_view key, std::string_view fallback) const override;

    void set_int(std::string_view key, std::int32_t value) override;
    void set_float(std::string_view key, float value) override;
    void set_text(std::string_view key, std::string_view value) override;

    bool has_key(std::string_view key) const override;
    void delete_key(std::string_view key) override;
    void delete_all() override;

    std::vector<store_entry> entries() const override;

    bool dirty() const override;
    [[nodiscard]] bool flush() override;
    void end_of_frame() override {}

    void set_write_observer(write_observer observer) override;

    // Number of flush() calls so far.
    int flush_count() const { return flush_count_; }

private:
    entry_table table_;
    int flush_count_ = 0;
};

} // namespace engine
