#pragma once
// The store kept in a file. Loading and saving rules:
// - The file: the path given with every symbolic link followed (file()). Every file below is named after it and
//   written beside it, so a store reached through a link saves into the link's target and the link stays a link.
// - Start (the constructor): takes the run's advisory lock on "<file>.lock" (the lock file stays, empty), and a
//   lock on the store file itself when there is one, so a second name of it (a hard link, a folder reached two
//   ways) meets the same lock. When another run holds either, nothing is read and nothing will be saved:
//   in_use_elsewhere() is true and the runner refuses to start. A lock that cannot be taken for another reason is
//   logged as a warning and the run goes on. A regular "<file>.tmp" left by a run that crashed is removed.
// - Load: the file, else "<file>.bak", else defaults (empty). A missing file is not an error.
//   - A file whose contents fail the checks (or that is larger than max_file_bytes) is logged as an error naming it
//     and moved aside to "<file>.corrupt-N", the first unused N from 1 (no upper bound; an existing name is never
//     replaced), before the next source is tried.
//   - A file that cannot be read for now (too many open files, an I/O error, no permission) is not damaged: it is
//     left where it is, no other source is read in its place, the run goes on from defaults and saves nothing
//     (saves_refused()), so the file is there as it was for the next start. A damaged file that cannot be moved
//     aside stays too, and the run saves nothing so that it is never overwritten; the backup is still read.
//   - A folder or other non-regular file at the path is logged and left where it is.
// - Save: sets only mark the store dirty; end_of_frame() saves when dirty, flush() saves at once, the
//   destructor saves what is left. After a failed save, end_of_frame() waits for the next change before trying
//   again, so a full disk costs one attempt per change, not one per frame.
// - A save whose file would be larger than max_file_bytes (what a start reads) is refused before anything is
//   written, with an error line; memory keeps the data and the store stays dirty.
// - Each save writes the whole store to a new temporary file in the same folder, "<file>.tmp" or, when any name
//   is already there (a folder, a link: never followed, never replaced), the first free "<file>.tmp-N" up to
//   max_temp_names (every write checked, then synced and closed), moves the current file to "<file>.bak" (the previous generation), renames the tmp over the file and
//   syncs the folder. A crash at any point leaves the old file or the backup readable. When only the move to
//   "<file>.bak" fails (a folder in the way, say), the new file still replaces the old one, with a warning that
//   no backup was kept. On any other failure the tmp is removed, the old file stays (moved back from the backup
//   if needed), an error is logged and flush() is false.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/store/file_system.h"
#include "engine/store/table_store.h"

namespace engine {

enum class load_source : std::uint8_t { main, backup, defaults };
const char* to_string(load_source s);

class file_store final : public table_store {
public:
    // Files larger than this are not read (a store holds a few hundred keys at most).
    static constexpr std::size_t max_file_bytes = 16U * 1024U * 1024U;

    explicit file_store(std::string path, std::shared_ptr<file_system> files = nullptr);
    ~file_store() override;

    [[nodiscard]] bool flush() override;
    void end_of_frame() override;

    // Temporary names tried in turn before a save gives up.
    static constexpr int max_temp_names = 8;

    // The path as given, for messages.
    const std::string& path() const { return path_; }
    // The store file itself: path() with its links followed.
    const std::string& file() const { return file_; }
    std::string backup_path() const { return file_ + ".bak"; }
    std::string temp_path() const { return file_ + ".tmp"; }
    std::string lock_path() const { return file_ + ".lock"; }
    load_source loaded_from() const { return loaded_from_; }

    // True when this run saves nothing: the file could not be read for now, a damaged file could not be moved
    // aside, or another run holds the store. The runner ends such a run with a failure status.
    bool saves_refused() const { return !refusal_.empty(); }
    // True when another run holds the store's lock: this run must not start.
    bool in_use_elsewhere() const { return in_use_elsewhere_; }
    // Why saves are refused (one line, for the runner's message); empty while saving works.
    const std::string& refusal() const { return refusal_; }

private:
    enum class read_result : std::uint8_t { loaded, absent, refused };

    bool take_lock();
    // The lock on the store file itself; false when another run holds it.
    bool take_file_lock();
    void load();
    read_result try_load(const std::string& from);
    // Moves a damaged file to the first free "<file>.corrupt-N"; false when it stays where it is.
    bool set_aside(const std::string& bad, const std::string& reason);
    void refuse_saves(std::string why);
    bool save();
    bool rotate_backup();
    // Creates and fills a new temporary file; its name in `tmp`. False (logged) when it cannot.
    bool write_temp(std::string& tmp);
    bool fail(const char* step, const std::string& file, std::error_code err);

    std::string path_;
    std::shared_ptr<file_system> files_;
    std::string file_;
    load_source loaded_from_ = load_source::defaults;
    // The file at path_ is one we read or wrote; only such a file becomes the backup.
    bool main_is_good_ = false;
    // Generation of the last failed save; end_of_frame() skips saving until the table moves past it.
    std::uint64_t failed_generation_ = 0;
    bool has_failed_ = false;
    std::vector<std::byte> buffer_;
    file_system::file_id lock_ = -1;
    // The lock on the store file itself (-1: none, the file was absent or could not be locked).
    file_system::file_id file_lock_ = -1;
    bool in_use_elsewhere_ = false;
    bool refusal_logged_ = false;
    std::string refusal_;
};

} // namespace engine
