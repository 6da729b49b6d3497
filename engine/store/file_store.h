#pragma once
// The store kept in a file. Loading and saving rules:
// - Load (in the constructor): the file, else "<file>.bak", else defaults (empty). A file that cannot be read
//   or fails to decode is logged as an error naming it and moved aside to "<file>.corrupt-N" (the first unused
//   N from 1; nothing is overwritten) before the next source is tried. A missing file is not an error; a folder
//   or other non-regular file at the path is logged and left where it is.
// - Save: sets only mark the store dirty; end_of_frame() saves when dirty, flush() saves at once, the
//   destructor saves what is left. After a failed save, end_of_frame() waits for the next change before trying
//   again, so a full disk costs one attempt per change, not one per frame.
// - Each save writes the whole store to "<file>.tmp" in the same folder (every write checked, then synced and
//   closed), moves the current file to "<file>.bak" (the previous generation), renames the tmp over the file and
//   syncs the folder. A crash at any point leaves the old file or the backup readable. On failure the tmp is
//   removed, the old file stays (moved back from the backup if needed), an error is logged and flush() is false.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/store/entry_table.h"
#include "engine/store/file_system.h"
#include "engine/store/key_value_store.h"

namespace engine {

enum class load_source : std::uint8_t { main, backup, defaults };
const char* to_string(load_source s);

class file_store final : public key_value_store {
public:
    // Files larger than this are not read (a store holds a few hundred keys at most).
    static constexpr std::size_t max_file_bytes = 16U * 1024U * 1024U;

    explicit file_store(std::string path, std::shared_ptr<file_system> files = nullptr);
    ~file_store() override;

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
    void end_of_frame() override;

    void set_write_observer(write_observer observer) override;

    const std::string& path() const { return path_; }
    std::string backup_path() const { return path_ + ".bak"; }
    std::string temp_path() const { return path_ + ".tmp"; }
    load_source loaded_from() const { return loaded_from_; }

private:
    void load();
    bool try_load(const std::string& from);
    void set_aside(const std::string& bad);
    bool save();
    bool write_temp(const std::string& tmp);
    bool fail(const char* step, const std::string& file, std::error_code err);

    std::string path_;
    std::shared_ptr<file_system> files_;
    entry_table table_;
    load_source loaded_from_ = load_source::defaults;
    // The file at path_ is one we read or wrote; only such a file becomes the backup.
    bool main_is_good_ = false;
    // Generation of the last failed save; end_of_frame() skips saving until the table moves past it.
    std::uint64_t failed_generation_ = 0;
    bool has_failed_ = false;
    std::vector<std::byte> buffer_;
};

} // namespace engine
