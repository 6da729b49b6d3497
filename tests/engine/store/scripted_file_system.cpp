/*
 * Passes file operations on to a real posix_file_system unless a fault is due. Every operation
 * defined here goes through next(), which counts the call, runs the hooks due and looks up a
 * fault; most do so by way of intercept(), which turns the fault into an error code, while
 * exists() and write() interpret it themselves. Once crashed_ is set it is never cleared, and no
 * later operation reaches the real files. open_ tracks descriptors handed out and not yet closed,
 * for the destructor to release.
 */
#include "scripted_file_system.h"

#include <algorithm>
#include <utility>

namespace store_test {
namespace {

std::error_code dead() { return std::make_error_code(std::errc::io_error); }

} // namespace

// Uses real_ directly, because after a crash close() would only return an error and release
// nothing.
scripted_file_system::~scripted_file_system() {
    // Descriptors a failed or crashed close left open.
    for (const file_id f : open_) (void)real_.close(f);
}

void scripted_file_system::add(fs_call c, int nth, kind what, std::errc err, std::size_t bytes) {
    // Stored as an absolute number: with 2 writes already counted, nth = 1 gives 3, which next()
    // reaches on the following write.
    faults_.push_back({c, calls_[index(c)] + nth, what, err, bytes});
}

void scripted_file_system::fail(fs_call call, std::errc err, int nth) { add(call, nth, kind::fail, err, 0); }
void scripted_file_system::crash(fs_call call, int nth, std::size_t partial) {
    add(call, nth, kind::crash, std::errc::io_error, partial);
}
void scripted_file_system::limit_write(std::size_t max_bytes, int nth) {
    // The error only fills the field; a limited write returns the real write's result, with a
    // smaller `written`.
    add(fs_call::write, nth, kind::limit, std::errc::io_error, max_bytes);
}
void scripted_file_system::run_before(fs_call call, std::function<void()> action, int nth) {
    hooks_.push_back({call, calls_[index(call)] + nth, std::move(action)});
}

const scripted_file_system::fault* scripted_file_system::next(fs_call c) {
    // Kept in a local because a hook may make calls of its own and move the counter on.
    const int n = ++calls_[index(c)];
    // Hooks run before the fault is looked up, so one runs even when its call is about to fail.
    // Each is emptied as it starts and cannot run twice.
    for (cued_action& h : hooks_)
        if (h.call == c && h.at == n && h.run) std::exchange(h.run, nullptr)();
    // With two faults set for the same call, the one added first wins.
    const auto it =
        std::find_if(faults_.begin(), faults_.end(), [&](const fault& f) { return f.call == c && f.at == n; });
    return it == faults_.end() ? nullptr : &*it;
}

std::optional<std::error_code> scripted_file_system::intercept(fs_call c) {
    // Comes before the crash check, so calls() goes on counting after a crash.
    const fault* f = next(c);
    if (crashed_) return dead();
    if (f == nullptr) return std::nullopt;
    if (f->what == kind::crash) {
        crashed_ = true;
        return dead();
    }
    return std::make_error_code(f->err);
}

std::error_code scripted_file_system::read_file(const std::string& path, std::size_t max_bytes,
                                                std::vector<std::byte>& out) {
    if (const auto err = intercept(fs_call::read_file)) return *err;
    return real_.read_file(path, max_bytes, out);
}

bool scripted_file_system::exists(const std::string& path) {
    const fault* f = next(fs_call::exists);
    // There is no error code to return here, so a fault shows as a missing file.
    if (crashed_ || f != nullptr) return false;
    return real_.exists(path);
}

std::error_code scripted_file_system::create_new(const std::string& path, file_id& out) {
    if (const auto err = intercept(fs_call::create_new)) return *err;
    const std::error_code err = real_.create_new(path, out);
    if (!err) open_.insert(out);
    return err;
}

std::error_code scripted_file_system::write(file_id file, std::span<const std::byte> data, std::size_t& written) {
    // Reset first, so the paths that never reach the real write report 0 bytes.
    written = 0;
    const fault* f = next(fs_call::write);
    if (crashed_) return dead();
    if (f == nullptr) return real_.write(file, data, written);
    switch (f->what) {
    case kind::fail:
        return std::make_error_code(f->err);
    case kind::limit:
        // A limit of 0 is a success that wrote nothing, which the caller has to tell from
        // progress.
        if (f->bytes == 0) return {};
        return real_.write(file, data.first(std::min(f->bytes, data.size())), written);
    case kind::crash:
        crashed_ = true;
        // The partial bytes do reach the file, but the caller hears only of an error and 0 bytes,
        // hence the reset after the real write.
        if (f->bytes > 0) (void)real_.write(file, data.first(std::min(f->bytes, data.size())), written);
        written = 0;
        return dead();
    }
    return dead();
}

std::error_code scripted_file_system::sync(file_id file) {
    if (const auto err = intercept(fs_call::sync)) return *err;
    return real_.sync(file);
}

std::error_code scripted_file_system::close(file_id file) {
    // A faulted close leaves the descriptor in open_, still open, for the destructor.
    if (const auto err = intercept(fs_call::close)) return *err;
    // Erased whatever the real close returns, so the destructor never closes the same number
    // twice.
    open_.erase(file);
    return real_.close(file);
}

std::error_code scripted_file_system::rename(const std::string& from, const std::string& to) {
    if (const auto err = intercept(fs_call::rename)) return *err;
    return real_.rename(from, to);
}

std::error_code scripted_file_system::rename_no_replace(const std::string& from, const std::string& to) {
    if (const auto err = intercept(fs_call::rename_no_replace)) return *err;
    return real_.rename_no_replace(from, to);
}

std::error_code scripted_file_system::remove(const std::string& path) {
    if (const auto err = intercept(fs_call::remove)) return *err;
    return real_.remove(path);
}

std::error_code scripted_file_system::sync_directory(const std::string& path) {
    if (const auto err = intercept(fs_call::sync_directory)) return *err;
    return real_.sync_directory(path);
}

std::error_code scripted_file_system::lock(const std::string& path, file_id& out) {
    // Set before the fault check, so a faulted lock cannot leave an old descriptor in `out`.
    out = -1;
    if (const auto err = intercept(fs_call::lock)) return *err;
    const std::error_code err = real_.lock(path, out);
    if (!err) open_.insert(out);
    return err;
}

std::error_code scripted_file_system::lock_existing(const std::string& path, file_id& out) {
    out = -1;
    if (const auto err = intercept(fs_call::lock_existing)) return *err;
    const std::error_code err = real_.lock_existing(path, out);
    if (!err) open_.insert(out);
    return err;
}

std::error_code scripted_file_system::remove_regular(const std::string& path) {
    if (const auto err = intercept(fs_call::remove_regular)) return *err;
    return real_.remove_regular(path);
}

} // namespace store_test
