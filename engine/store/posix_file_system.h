/*
 * Gives the store real files and locks while keeping no state of its own, so a descriptor handed
 * out belongs to the caller, who must close it.
 */
#pragma once
// file_system over the POSIX calls (open/write/fsync/close/rename/unlink, flock for the run's lock).
#include "engine/store/file_system.h"

namespace engine {

class posix_file_system final : public file_system {
public:
    // On any error `out` comes back empty, so a partial read is not mistaken for a file.
    std::error_code read_file(const std::string& path, std::size_t max_bytes, std::vector<std::byte>& out) override;
    bool exists(const std::string& path) override;
    std::error_code create_new(const std::string& path, file_id& out) override;
    std::error_code write(file_id file, std::span<const std::byte> data, std::size_t& written) override;
    std::error_code sync(file_id file) override;
    std::error_code close(file_id file) override;
    std::error_code rename(const std::string& from, const std::string& to) override;
    // Falls back to link and unlink where the rename flag is unsupported, and removes the new name
    // if the unlink fails.
    std::error_code rename_no_replace(const std::string& from, const std::string& to) override;
    std::error_code remove(const std::string& path) override;
    std::error_code remove_regular(const std::string& path) override;
    std::error_code sync_directory(const std::string& path) override;
    std::error_code lock(const std::string& path, file_id& out) override;
    std::error_code lock_existing(const std::string& path, file_id& out) override;
    std::string resolve(const std::string& path) override;
};

} // namespace engine
