/*
 * Keeps a key/value table in one file and replaces that file through a temporary copy. The
 * constructor resolves the path, takes the locks and then loads, because loading may move a
 * damaged file aside. Changes stay in the inherited table until flush() encodes it, writes the
 * temporary file, turns the current file into the backup and renames the new one into place. Two
 * members tie loading to saving: refusal_, which once set blocks saving for the rest of the run,
 * and main_is_good_, which decides whether the current file may become the backup.
 */
#include "engine/store/file_store.h"

#include <filesystem>
#include <span>

#include "engine/app/log.h"
#include "engine/store/posix_file_system.h"
#include "engine/store/store_codec.h"

namespace engine {
namespace {

bool is_missing(std::error_code err) { return err == std::errc::no_such_file_or_directory; }

// A folder or device at the store path (say, a mistyped --store) is not ours to move.
bool is_not_a_file(std::error_code err) {
    return err == std::errc::is_a_directory || err == std::errc::invalid_argument;
}

// Larger than any save writes: its contents cannot be a store file.
bool is_too_large(std::error_code err) { return err == std::errc::file_too_large; }

// A bare name has no parent part: "saves/a.dat" gives "saves", while "a.dat" gives ".", which can
// be opened for syncing.
std::string folder_of(const std::string& file) {
    const std::filesystem::path parent = std::filesystem::path(file).parent_path();
    return parent.empty() ? std::string(".") : parent.string();
}

} // namespace

const char* to_string(load_source s) {
    switch (s) {
    case load_source::main:
        return "main";
    case load_source::backup:
        return "backup";
    case load_source::defaults:
        return "defaults";
    }
    return "defaults";
}

// Members initialise in declaration order, so files_ is ready when file_ is resolved through it.
// When another run holds a lock, load() is skipped and the table stays empty.
file_store::file_store(std::string path, std::shared_ptr<file_system> files)
    : path_(std::move(path)), files_(files ? std::move(files) : std::make_shared<posix_file_system>()),
      file_(files_->resolve(path_)) {
    if (take_lock()) load();
}

// Saves before letting go of the locks, so a run waiting to start cannot load while this one is
// still writing.
file_store::~file_store() {
    if (table_.dirty()) (void)flush();
    if (file_lock_ >= 0) (void)files_->close(file_lock_);
    if (lock_ >= 0) (void)files_->close(lock_);
}

bool file_store::take_lock() {
    const std::string lock = lock_path();
    const std::error_code err = files_->lock(lock, lock_);
    if (!err) return take_file_lock();
    lock_ = -1;
    if (err == std::errc::resource_unavailable_try_again) {
        in_use_elsewhere_ = true;
        refuse_saves("another run is using the store " + printable(path_) + " (it holds " + printable(lock) + ")");
        return false;
    }
    log::warning("store: cannot lock " + printable(lock) + " (" + err.message() +
                 "); a second run on this store would not be noticed");
    // Returning here skips the leftover cleanup: without the lock, a temporary file may belong to
    // a run that is still saving.
    return true;
}

bool file_store::take_file_lock() {
    const std::error_code err = files_->lock_existing(file_, file_lock_);
    if (err) file_lock_ = -1;
    if (err == std::errc::resource_unavailable_try_again) {
        in_use_elsewhere_ = true;
        refuse_saves("another run is using the store " + printable(path_) + " under another name");
        return false;
    }
    if (err && err != std::errc::no_such_file_or_directory)
        log::warning("store: cannot lock " + printable(file_) + " (" + err.message() +
                     "); a second run through another name of it would not be noticed");
    // Ours alone now: a temporary file still here was left by a run that crashed while saving.
    (void)files_->remove_regular(temp_path());
    return true;
}

// The first reason stays: a later one is dropped without a log line, and nothing clears it during
// the run.
void file_store::refuse_saves(std::string why) {
    if (!refusal_.empty()) return;
    refusal_ = std::move(why);
    log::error("store: " + refusal_ + "; this run saves nothing");
}

bool file_store::flush() {
    if (!table_.dirty()) return true;
    if (saves_refused()) {
        if (!refusal_logged_) log::error("store: not saving " + printable(path_) + ": " + refusal_);
        refusal_logged_ = true;
        has_failed_ = true;
        failed_generation_ = table_.generation();
        return false;
    }
    const std::uint64_t generation = table_.generation();
    if (!save()) {
        has_failed_ = true;
        // Uses the generation from before the save, so a write that arrived during the failed
        // attempt counts as a change and the next frame tries again.
        failed_generation_ = generation;
        return false;
    }
    has_failed_ = false;
    // A write made while saving (from a callback) is not in the file: the store stays dirty for it.
    if (table_.generation() == generation) table_.mark_clean();
    return true;
}

// After a failure at generation 7, frames at 7 return early; a set that moves the table to 8 lets
// one more attempt through.
void file_store::end_of_frame() {
    if (!table_.dirty()) return;
    if (has_failed_ && table_.generation() == failed_generation_) return;
    (void)flush();
}

void file_store::load() {
    switch (try_load(file_)) {
    case read_result::loaded:
        loaded_from_ = load_source::main;
        main_is_good_ = true;
        return;
    case read_result::refused:
        // The file may hold the latest progress: an older backup must not stand in for it.
        return;
    case read_result::absent:
        break;
    }
    const std::string backup = backup_path();
    // main_is_good_ stays false here, so the first save leaves this backup in place. If the backup
    // is refused instead, the run goes on from defaults with saving blocked.
    if (try_load(backup) == read_result::loaded) {
        loaded_from_ = load_source::backup;
        log::warning("store: using the backup " + printable(backup));
    }
}

file_store::read_result file_store::try_load(const std::string& from) {
    std::vector<std::byte> bytes;
    const std::error_code err = files_->read_file(from, max_file_bytes, bytes);
    if (is_missing(err)) return read_result::absent;
    const std::string shown = printable(from);
    if (is_not_a_file(err)) {
        log::error("store: " + shown + " is not a regular file (" + err.message() + "); left as it is");
        return read_result::absent;
    }
    std::string reason;
    if (is_too_large(err)) {
        reason = "is unusable (larger than " + std::to_string(max_file_bytes) + " bytes)";
    } else if (err) {
        refuse_saves(shown + " cannot be read (" + err.message() + "); it is left as it is");
        return read_result::refused;
    } else {
        decoded_store d = store_codec::decode(bytes);
        if (d.status == decode_status::ok) {
            // The table changes after a successful decode, so a damaged file leaves no partial
            // entries behind.
            table_.replace_all(std::move(d.entries));
            return read_result::loaded;
        }
        reason = std::string("is unusable (") + describe(d.status);
        if (d.status == decode_status::newer_version) {
            reason += ", format ";
            reason += std::to_string(d.version);
        }
        reason += ")";
    }
    // Kept aside or not, its contents are lost: the next source is read (when it stays, no save overwrites it).
    (void)set_aside(from, reason);
    return read_result::absent;
}

bool file_store::set_aside(const std::string& bad, const std::string& reason) {
    const std::string shown = printable(bad);
    for (std::uint64_t n = 1;; ++n) {
        const std::string aside = bad + ".corrupt-" + std::to_string(n);
        // exists() only skips taken names quickly; the rename itself never replaces one.
        if (files_->exists(aside)) continue;
        const std::error_code moved = files_->rename_no_replace(bad, aside);
        // The name was taken between the check and the rename, so the next number is tried.
        if (moved == std::errc::file_exists) continue;
        if (moved) {
            log::error("store: " + shown + " " + reason + "; it could not be moved aside (" + moved.message() + ")");
            refuse_saves(shown + " is damaged and could not be kept aside");
            return false;
        }
        log::error("store: " + shown + " " + reason + "; kept as " + printable(aside));
        return true;
    }
}

bool file_store::save() {
    store_codec::encode(table_, buffer_);
    // The next start would treat a larger file as damaged and move it aside, so 16,777,217 bytes
    // are refused while 16,777,216 pass.
    if (buffer_.size() > max_file_bytes) {
        log::error("store: could not save " + printable(path_) + ": the data takes " + std::to_string(buffer_.size()) +
                   " bytes, more than the " + std::to_string(max_file_bytes) +
                   " a start reads; nothing was written and the saved data is unchanged");
        return false;
    }
    std::string tmp;
    // The new file is complete before the current one is moved, so a full disk fails here with the
    // old data untouched.
    if (!write_temp(tmp)) return false;

    const std::string backup = backup_path();
    // A file this run neither loaded nor wrote must not replace a backup that may be the last good
    // copy.
    const bool rotated = main_is_good_ && rotate_backup();
    if (const std::error_code err = files_->rename(tmp, file_)) {
        // Put the old file back; should that fail too, the next load finds it as the backup.
        if (rotated && files_->rename(backup, file_)) main_is_good_ = false;
        (void)files_->remove(tmp);
        return fail("renaming", tmp, err);
    }
    main_is_good_ = true;

    const std::string folder = folder_of(file_);
    if (const std::error_code err = files_->sync_directory(folder)) {
        log::error("store: saved " + printable(path_) + " but syncing the folder " + printable(folder) + " failed (" +
                   err.message() + "); it will be saved again");
        // The new file is in place, but its rename may not survive a power loss; false keeps the
        // table dirty.
        return false;
    }
    return true;
}

// False does not stop the save: the rename in save() then replaces the current file directly.
bool file_store::rotate_backup() {
    const std::string backup = backup_path();
    const std::error_code err = files_->rename(file_, backup);
    if (!err) return true;
    // A lost backup costs one generation of history; refusing the save would cost the progress itself.
    if (!is_missing(err))
        log::warning("store: moving " + printable(path_) + " to " + printable(backup) + " failed (" + err.message() +
                     "); saving without a backup, so no backup was kept");
    return false;
}

bool file_store::write_temp(std::string& tmp) {
    file_system::file_id file = -1;
    for (int n = 0;; ++n) {
        tmp = n == 0 ? temp_path() : temp_path() + "-" + std::to_string(n);
        const std::error_code err = files_->create_new(tmp, file);
        if (!err) break;
        // The names run from ".tmp" through ".tmp-7": at n = 7, n + 1 equals max_temp_names and
        // the search ends. An error other than a taken name ends it at once.
        if (err != std::errc::file_exists || n + 1 == max_temp_names) return fail("creating", tmp, err);
    }

    std::span<const std::byte> rest(buffer_);
    std::error_code err;
    const char* step = "writing";
    while (!rest.empty()) {
        std::size_t written = 0;
        err = files_->write(file, rest, written);
        // Zero bytes without an error could loop forever, and a count above the remainder would
        // put subspan() out of range.
        if (!err && (written == 0 || written > rest.size())) err = std::make_error_code(std::errc::io_error);
        if (err) break;
        rest = rest.subspan(written);
    }
    if (!err) {
        // Synced before the rename, so the store's name does not end up on data that never reached
        // the device.
        step = "syncing";
        err = files_->sync(file);
    }
    if (err) {
        (void)files_->close(file);
    } else {
        step = "closing";
        // A close error fails the save too, since some file systems report write errors this late.
        err = files_->close(file);
    }
    if (!err) return true;
    (void)files_->remove(tmp);
    return fail(step, tmp, err);
}

bool file_store::fail(const char* step, const std::string& file, std::error_code err) {
    log::error("store: could not save " + printable(path_) + ": " + step + " " + printable(file) + " failed (" +
               err.message() + "); the saved data is unchanged");
    return false;
}

} // namespace engine
