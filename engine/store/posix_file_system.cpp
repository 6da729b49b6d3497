#include "engine/store/posix_file_system.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace engine {
namespace {

// Call it straight after the failing call, since a later one such as close may change errno.
std::error_code last_error() { return {errno, std::generic_category()}; }

// Locks the open file without waiting; closes it when the lock is not had.
std::error_code take_flock(int fd, int& out) {
    int r = 0;
    do {
        r = ::flock(fd, LOCK_EX | LOCK_NB);
    } while (r != 0 && errno == EINTR);
    if (r != 0) {
        const int e = errno;
        ::close(fd);
        if (e == EWOULDBLOCK) return std::make_error_code(std::errc::resource_unavailable_try_again);
        return {e, std::generic_category()};
    }
    out = fd;
    return {};
}

} // namespace

std::error_code posix_file_system::read_file(const std::string& path, std::size_t max_bytes,
                                             std::vector<std::byte>& out) {
    // Emptied first, so a failed open leaves no bytes of an earlier read.
    out.clear();
    // Non-blocking so that a FIFO at the path cannot hang the open; it is turned away below.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) return last_error();
    std::error_code err;
    struct stat st {};
    // Asks the open descriptor, not the path, so the checks hold for the file being read even if
    // the name is moved meanwhile.
    if (::fstat(fd, &st) != 0) {
        err = last_error();
    } else if (S_ISDIR(st.st_mode)) {
        err = std::make_error_code(std::errc::is_a_directory);
    } else if (!S_ISREG(st.st_mode)) {
        err = std::make_error_code(std::errc::invalid_argument);
    } else if (static_cast<unsigned long long>(st.st_size) > max_bytes) {
        err = std::make_error_code(std::errc::file_too_large);
    } else {
        out.resize(static_cast<std::size_t>(st.st_size));
        std::size_t got = 0;
        // The size may change under us; read to end of file but never past max_bytes.
        for (;;) {
            // A full buffer does not yet mean the end. A 100-byte file fills it in one read, it
            // grows to 4196 bytes if max_bytes allows, and the next read returns 0 and ends the
            // loop.
            if (got == out.size()) {
                if (out.size() >= max_bytes) {
                    // At the limit one more byte is asked for: getting it shows the file is too
                    // long, getting 0 shows it fits exactly.
                    std::byte probe{};
                    const ssize_t extra = ::read(fd, &probe, 1);
                    if (extra > 0)
                        err = std::make_error_code(std::errc::file_too_large);
                    else if (extra < 0)
                        err = last_error();
                    break;
                }
                out.resize(std::min(max_bytes, out.size() + 4096));
            }
            const ssize_t n = ::read(fd, out.data() + got, out.size() - got);
            if (n < 0) {
                if (errno == EINTR) continue;
                err = last_error();
                break;
            }
            if (n == 0) break;
            got += static_cast<std::size_t>(n);
        }
        // Cuts off the part that was never filled, left by the last growth or by a file that
        // shrank.
        out.resize(got);
    }
    ::close(fd);
    if (err) out.clear();
    return err;
}

bool posix_file_system::exists(const std::string& path) {
    struct stat st {};
    // lstat looks at the name itself, so a symbolic link to a missing target counts as existing. A
    // failed lookup gives false whatever its cause.
    return ::lstat(path.c_str(), &st) == 0;
}

std::error_code posix_file_system::create_new(const std::string& path, file_id& out) {
    out = -1;
    int fd = -1;
    // O_EXCL with O_CREAT fails on any name already there, a link included, and never follows one.
    do {
        fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0) return last_error();
    out = fd;
    return {};
}

std::error_code posix_file_system::write(file_id file, std::span<const std::byte> data, std::size_t& written) {
    written = 0;
    for (;;) {
        const ssize_t n = ::write(file, data.data(), data.size());
        if (n >= 0) {
            // May be less than data.size(); the caller goes on with the rest. EINTR means nothing
            // was written yet, so repeating the call cannot double bytes.
            written = static_cast<std::size_t>(n);
            return {};
        }
        if (errno != EINTR) return last_error();
    }
}

std::error_code posix_file_system::sync(file_id file) {
    if (::fsync(file) != 0) return last_error();
    return {};
}

std::error_code posix_file_system::close(file_id file) {
    // Not retried on EINTR: on Linux the descriptor is gone either way.
    if (::close(file) != 0) return last_error();
    return {};
}

std::error_code posix_file_system::rename(const std::string& from, const std::string& to) {
    if (std::rename(from.c_str(), to.c_str()) != 0) return last_error();
    return {};
}

std::error_code posix_file_system::rename_no_replace(const std::string& from, const std::string& to) {
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return {};
    const int first = errno;
    // File systems without the flag: a hard link fails on an existing name just the same.
    if (first != EINVAL && first != ENOSYS) return {first, std::generic_category()};
    if (::link(from.c_str(), to.c_str()) != 0) return last_error();
    // The file now has both names; dropping the old one completes the move.
    if (::unlink(from.c_str()) != 0) {
        // Taken before the undo below, whose unlink could change errno.
        const std::error_code err = last_error();
        (void)::unlink(to.c_str());
        return err;
    }
    return {};
}

std::error_code posix_file_system::remove(const std::string& path) {
    if (::unlink(path.c_str()) != 0) return last_error();
    return {};
}

std::error_code posix_file_system::remove_regular(const std::string& path) {
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0) return last_error();
    if (!S_ISREG(st.st_mode)) return std::make_error_code(std::errc::invalid_argument);
    return remove(path);
}

std::error_code posix_file_system::sync_directory(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return last_error();
    std::error_code err;
    // Some file systems cannot sync a folder (EINVAL); their renames are as durable as they get.
    if (::fsync(fd) != 0 && errno != EINVAL) err = last_error();
    ::close(fd);
    return err;
}

std::error_code posix_file_system::lock(const std::string& path, file_id& out) {
    out = -1;
    int fd = -1;
    do {
        fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0) return last_error();
    return take_flock(fd, out);
}

std::error_code posix_file_system::lock_existing(const std::string& path, file_id& out) {
    out = -1;
    int fd = -1;
    // Read-only and non-blocking: a FIFO at the path cannot hang the start; only a regular file is locked.
    do {
        fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0) return last_error();
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return std::make_error_code(std::errc::invalid_argument);
    }
    return take_flock(fd, out);
}

std::string posix_file_system::resolve(const std::string& path) {
    namespace fs = std::filesystem;
    fs::path p(path);
    // The kernel's own limit on links followed in one lookup.
    for (int hops = 0; hops < 40; ++hops) {
        std::error_code err;
        if (!fs::is_symlink(fs::symlink_status(p, err)) || err) break;
        fs::path target = fs::read_symlink(p, err);
        if (err) break;
        p = target.is_absolute() ? target : p.parent_path() / target;
    }
    // The folder written without links, so two spellings of one folder give one lock name.
    std::error_code err;
    const fs::path folder = fs::canonical(p.parent_path().empty() ? fs::path(".") : p.parent_path(), err);
    if (err) return p.string();
    return (folder / p.filename()).string();
}

} // namespace engine
