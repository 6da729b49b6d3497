#pragma once
// Stand-in for the analytics SDK: an asynchronous dependency check-and-fix whose continuation runs on a worker
// thread, the default application, the collection switch, and logging an event by name without parameters.
// One per world (see engine/app/world_service.h).
//
// Threads: check_and_fix_dependencies_async runs each check on a std::thread of its own and calls the
// continuation there. The SDK joins every worker when it goes, so it outlives every continuation it runs, and a
// continuation may call default_app and set_analytics_collection_enabled (both thread-safe). Checks still held
// when the SDK goes end without their continuation. Everything else is for the main thread.
//
// Scripting: the status the device reports (available by default; otherwise every event fails to send), a
// refusal to start the check, and holding checks on their worker until released (so tests can look before and
// after the continuation). Sent events are recorded by name and reported to the event observer (the runner's
// trace) inside log_event.
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "services/analytics_types.h"

namespace services {

class analytics_sdk {
public:
    using continuation = std::function<void(dependency_status)>;

    static analytics_sdk& current();

    analytics_sdk() = default;
    ~analytics_sdk();
    analytics_sdk(const analytics_sdk&) = delete;
    analytics_sdk& operator=(const analytics_sdk&) = delete;

    // False when the check could not be started (scripted refusal, or no thread to run it); the continuation is
    // then never called.
    bool check_and_fix_dependencies_async(continuation then);
    std::shared_ptr<const analytics_app> default_app();
    void set_analytics_collection_enabled(bool on) { collection_enabled_.store(on); }
    bool collection_enabled() const { return collection_enabled_.load(); }
    // True when the event went out; false when the device cannot send (scripted status not available).
    bool log_event(std::string_view name);

    // Script.
    void set_dependency_result(dependency_status s);
    void set_start_fails(bool on) { start_fails_ = on; }
    void hold_checks(bool on);
    // Waits until every started check has ended; false on timeout.
    bool wait_for_checks(std::chrono::milliseconds timeout = std::chrono::seconds(5));

    // Records.
    const std::vector<std::string>& events() const { return events_; }
    int checks_started() const { return checks_started_; }
    void set_event_observer(std::function<void(std::string_view)> fn) { on_event_ = std::move(fn); }

private:
    void run_check(continuation then);

    mutable std::mutex mutex_;
    std::condition_variable changed_;
    dependency_status result_ = dependency_status::available; // guarded by mutex_
    bool held_ = false;                                       // guarded by mutex_
    bool stopping_ = false;                                   // guarded by mutex_
    int pending_ = 0;                                         // guarded by mutex_
    std::shared_ptr<const analytics_app> app_;                // guarded by mutex_
    std::vector<std::thread> workers_;
    std::atomic<bool> collection_enabled_{false};
    bool start_fails_ = false;
    int checks_started_ = 0;
    std::vector<std::string> events_;
    std::function<void(std::string_view)> on_event_;
};

} // namespace services
