#pragma once
// A key/value store whose entries live in one entry_table: every read, write and deletion goes to the table, so a
// concrete store says only how it saves (flush, end_of_frame).
#include "engine/store/entry_table.h"
#include "engine/store/key_value_store.h"

namespace engine {

class table_store : public key_value_store {
public:
    std::int32_t get_int(std::string_view key, std::int32_t fallback) const override;
    float get_float(std::string_view key, float fallback) const override;
    std::string get_text(std::string_view key, std::string_view fallback) const override;

    void set_int(std::string_view key, std::int32_t value) override;
    void set_float(std::string_view key, float value) override;
    void set_text(std::string_view key, std::string_view value) override;

    bool has_key(std::string_view key) const override;
    std::optional<value_type> type_of(std::string_view key) const override;
    void delete_key(std::string_view key) override;
    void delete_all() override;

    std::vector<store_entry> entries() const override;

    bool dirty() const override;

    void set_write_observer(write_observer observer) override;

protected:
    table_store() = default;

    entry_table table_;
};

} // namespace engine
