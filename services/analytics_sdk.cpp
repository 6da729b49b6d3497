/*
 * Runs each dependency check on a worker thread and records events on the main thread. A worker in
 * run_check sleeps on changed_ while checks are held, calls the continuation, then lowers
 * pending_, which wait_for_checks watches through the same condition variable. mutex_ covers the
 * state both sides touch; the event list and the start counter are left unlocked because workers
 * do not use them.
 */
#include "services/analytics_sdk.h"

#include <system_error>
#include <utility>

#include "engine/app/world_service.h"

namespace services {

std::string_view to_string(dependency_status s) {
    switch (s) {
    case dependency_status::available:
        return "available";
    case dependency_status::unavailable_disabled:
        return "unavailable_disabled";
    case dependency_status::unavailable_missing:
        return "unavailable_missing";
    case dependency_status::unavailable_updating:
        return "unavailable_updating";
    case dependency_status::unavailable_other:
        return "unavailable_other";
    }
    return "unavailable_other";
}

analytics_sdk& analytics_sdk::current() { return engine::world_service<analytics_sdk>::get(); }

analytics_sdk::~analytics_sdk() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        // Set under the lock so that a worker between testing its condition and falling asleep
        // cannot miss the wake-up. The joins come after the lock is released, since workers need
        // it to finish.
        stopping_ = true;
    }
    changed_.notify_all();
    for (std::thread& t : workers_)
        if (t.joinable()) t.join();
}

bool analytics_sdk::check_and_fix_dependencies_async(continuation then) {
    if (start_fails_) return false;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        // Counted before the thread exists; a quick worker could otherwise lower pending_ first,
        // and wait_for_checks could miss the check.
        ++pending_;
    }
    try {
        workers_.emplace_back([this, then = std::move(then)]() mutable { run_check(std::move(then)); });
    } catch (const std::system_error&) {
        std::lock_guard<std::mutex> lock(mutex_);
        --pending_;
        return false;
    }
    ++checks_started_;
    return true;
}

void analytics_sdk::run_check(continuation then) {
    dependency_status status;
    bool run = true;
    {
        std::unique_lock<std::mutex> lock(mutex_);
        changed_.wait(lock, [this] { return !held_ || stopping_; });
        // Still held here means the wait ended because the SDK is stopping, so the continuation is
        // skipped.
        run = !held_;
        // Read after the hold ends, so a result set while the check was held is the one delivered.
        status = result_;
    }
    // Called without the lock, because a continuation may call default_app, which locks the same
    // non-recursive mutex.
    if (run && then) then(status);
    {
        std::lock_guard<std::mutex> lock(mutex_);
        // Lowered only after the continuation returns, so a true from wait_for_checks means the
        // continuations have finished too.
        --pending_;
    }
    changed_.notify_all();
}

std::shared_ptr<const analytics_app> analytics_sdk::default_app() {
    std::lock_guard<std::mutex> lock(mutex_);
    if (!app_) app_ = std::make_shared<const analytics_app>(analytics_app{"[DEFAULT]"});
    return app_;
}

bool analytics_sdk::log_event(std::string_view name) {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        // A refused event is neither recorded nor shown to the observer.
        if (result_ != dependency_status::available) return false;
    }
    events_.emplace_back(name);
    if (on_event_) on_event_(name);
    return true;
}

void analytics_sdk::set_dependency_result(dependency_status s) {
    std::lock_guard<std::mutex> lock(mutex_);
    result_ = s;
}

void analytics_sdk::hold_checks(bool on) {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        held_ = on;
    }
    changed_.notify_all();
}

bool analytics_sdk::wait_for_checks(std::chrono::milliseconds timeout) {
    std::unique_lock<std::mutex> lock(mutex_);
    return changed_.wait_for(lock, timeout, [this] { return pending_ == 0; });
}

} // namespace services
