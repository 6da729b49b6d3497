#include "engine/store/active_store.h"

#include "engine/app/log.h"

namespace engine {
namespace {

// Stands in while nothing is installed: answers defaults and keeps nothing.
class absent_store final : public key_value_store {
public:
    std::int32_t get_int(std::string_view, std::int32_t fallback) const override { return fallback; }
    float get_float(std::string_view, float fallback) const override { return fallback; }
    std::string get_text(std::string_view, std::string_view fallback) const override { return std::string(fallback); }
    void set_int(std::string_view key, std::int32_t) override { refuse(key); }
    void set_float(std::string_view key, float) override { refuse(key); }
    void set_text(std::string_view key, std::string_view) override { refuse(key); }
    bool has_key(std::string_view) const override { return false; }
    std::optional<value_type> type_of(std::string_view) const override { return std::nullopt; }
    void delete_key(std::string_view) override {}
    void delete_all() override {}
    std::vector<store_entry> entries() const override { return {}; }
    bool dirty() const override { return false; }
    // Reports success because refused writes leave nothing pending, in line with dirty() being
    // false.
    bool flush() override { return true; }
    void end_of_frame() override {}
    void set_write_observer(write_observer) override {}

private:
    static void refuse(std::string_view key) {
        log::error("no store installed; '" + std::string(key) + "' is not written");
    }
};

// Built on first use, so it is ready even for a caller that runs during static initialisation.
absent_store& fallback() {
    static absent_store s;
    return s;
}
key_value_store* installed = nullptr;

} // namespace

key_value_store& settings() { return installed != nullptr ? *installed : fallback(); }

// A reference obtained earlier from settings() still names the previous store after this call.
// Passing the returned pointer back in restores that store, or the uninstalled state if it was
// null.
key_value_store* install_settings(key_value_store* store) {
    key_value_store* previous = installed;
    installed = store;
    return previous;
}

} // namespace engine
