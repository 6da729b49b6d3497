#pragma once
// The file operations the file-backed store needs, injected so tests can make any step fail or "crash".
// Paths are byte strings as the operating system takes them. Every call reports failure by an error code (errno
// values in the generic category); none throws.
#include <cstddef>
#include <span>
#include <string>
#include <system_error>
#include <vector>

namespace engine {

class file_system {
public:
    // An open file; -1 is never a valid one.
    using file_id = int;

    file_system() = default;
    virtual ~file_system() = default;
    file_system(const file_system&) = delete;
    file_system& operator=(const file_system&) = delete;

    // Reads a whole regular file into `out`. A missing file gives errc::no_such_file_or_directory, one larger than
    // `max_bytes` errc::file_too_large; a folder errc::is_a_directory and any other kind of non-regular file
    // errc::invalid_argument.
    virtual std::error_code read_file(const std::string& path, std::size_t max_bytes, std::vector<std::byte>& out) = 0;
    virtual bool exists(const std::string& path) = 0;

    // Creates a new file for writing. Anything already at the path (a file, a folder, a link, dangling or not) gives
    // errc::file_exists and is left alone: a link there is never followed.
    virtual std::error_code create_new(const std::string& path, file_id& out) = 0;
    // Writes up to data.size() bytes and says how many in `written`; fewer than asked is not an error by itself.
    virtual std::error_code write(file_id file, std::span<const std::byte> data, std::size_t& written) = 0;
    // Pushes the file's data to the device.
    virtual std::error_code sync(file_id file) = 0;
    virtual std::error_code close(file_id file) = 0;

    // Replaces `to` if it exists.
    virtual std::error_code rename(const std::string& from, const std::string& to) = 0;
    // Never replaces: errc::file_exists when `to` exists, and nothing changes.
    virtual std::error_code rename_no_replace(const std::string& from, const std::string& to) = 0;
    virtual std::error_code remove(const std::string& path) = 0;
    // Removes a regular file left at the path; a link, folder or anything else there stays (errc::invalid_argument).
    virtual std::error_code remove_regular(const std::string& path) = 0;
    // Makes the folder's entries (renames) durable.
    virtual std::error_code sync_directory(const std::string& path) = 0;

    // Creates the file when missing and takes an exclusive advisory lock on it without waiting; the lock holds
    // until `out` is closed (or the process ends). errc::resource_unavailable_try_again when another holder has it.
    virtual std::error_code lock(const std::string& path, file_id& out) = 0;
    // Takes an exclusive advisory lock on the existing file itself (what it is, not what it is called: a second
    // name of it, a hard link, meets the same lock), without waiting; errc::no_such_file_or_directory when there is
    // none, errc::resource_unavailable_try_again when another holder has it. Held until `out` is closed.
    virtual std::error_code lock_existing(const std::string& path, file_id& out) = 0;

    // The file a path names once every symbolic link is followed (the last part too, dangling or not) and its folder
    // is written without links: writing there keeps a link at `path` a link. The path itself when nothing resolves.
    virtual std::string resolve(const std::string& path) = 0;
};

} // namespace engine
