#pragma once
// The real POSIX file operations with faults on cue: a call that fails, a write that stops short, or a crash
// after which every call fails and changes nothing (the process is gone; what reached the disk stays).
// Call numbers count from the moment the fault is set: nth = 1 is the next call of that kind. A hook can also run
// on cue, just before a call goes ahead (a write that lands in the middle of a save).
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <set>
#include <system_error>
#include <vector>

#include "engine/store/posix_file_system.h"

namespace store_test {

enum class fs_call : std::uint8_t {
    read_file,
    exists,
    create_new,
    write,
    sync,
    close,
    rename,
    rename_no_replace,
    remove,
    sync_directory,
    lock,
    lock_existing,
    remove_regular
};

class scripted_file_system final : public engine::file_system {
public:
    ~scripted_file_system() override;

    void fail(fs_call call, std::errc err, int nth = 1);
    // For a write, `partial` bytes reach the file before the crash.
    void crash(fs_call call, int nth = 1, std::size_t partial = 0);
    void limit_write(std::size_t max_bytes, int nth = 1);
    void run_before(fs_call call, std::function<void()> action, int nth = 1);

    int calls(fs_call call) const { return calls_[index(call)]; }
    bool crashed() const { return crashed_; }

    std::error_code read_file(const std::string& path, std::size_t max_bytes, std::vector<std::byte>& out) override;
    bool exists(const std::string& path) override;
    std::error_code create_new(const std::string& path, file_id& out) override;
    std::error_code write(file_id file, std::span<const std::byte> data, std::size_t& written) override;
    std::error_code sync(file_id file) override;
    std::error_code close(file_id file) override;
    std::error_code rename(const std::string& from, const std::string& to) override;
    std::error_code rename_no_replace(const std::string& from, const std::string& to) override;
    std::error_code remove(const std::string& path) override;
    std::error_code sync_directory(const std::string& path) override;
    std::error_code lock(const std::string& path, file_id& out) override;
    std::error_code lock_existing(const std::string& path, file_id& out) override;
    std::error_code remove_regular(const std::string& path) override;
    std::string resolve(const std::string& path) override { return real_.resolve(path); }

private:
    enum class kind : std::uint8_t { fail, crash, limit };
    struct fault {
        fs_call call;
        int at; // absolute call number
        kind what;
        std::errc err;
        std::size_t bytes;
    };
    struct cued_action {
        fs_call call;
        int at; // absolute call number
        std::function<void()> run;
    };

    static std::size_t index(fs_call c) { return static_cast<std::size_t>(c); }
    // Counts the call; returns the fault due now, if any.
    const fault* next(fs_call c);
    // The error a faulted or dead call returns; nothing when the real call should run.
    std::optional<std::error_code> intercept(fs_call c);
    void add(fs_call c, int nth, kind what, std::errc err, std::size_t bytes);

    engine::posix_file_system real_;
    std::array<int, 13> calls_{};
    std::vector<fault> faults_;
    std::vector<cued_action> hooks_;
    std::set<file_id> open_;
    bool crashed_ = false;
};

} // namespace store_test
