/*
 * Plays a scripted rewarded-video service: each request decides its outcome at once from the
 * scripted state, records it and reports its lines, while the game's callbacks wait in a queue
 * until sample() runs them. A load hands the game an ad that points back to this SDK, and showing
 * that ad comes back here to queue its events. Trace lines therefore come before the callbacks
 * they describe, and script changes affect only later requests.
 */
#include "services/ad_sdk.h"

#include <algorithm>

#include "engine/app/world_service.h"

namespace services {

namespace {

// Calls the event when it is set; the game may leave any of them empty.
template <class F, class... A>
void fire(const F& fn, A&&... args) {
    if (fn) fn(std::forward<A>(args)...);
}

} // namespace

ad_sdk& ad_sdk::current() { return engine::world_service<ad_sdk>::get(); }

void ad_sdk::report(const std::string& line) const {
    if (on_line_) on_line_(line);
}

void ad_sdk::set_request_configuration(std::vector<std::string> test_device_ids) {
    test_devices_ = std::move(test_device_ids);
}

void ad_sdk::initialize(init_callback done) {
    ++initializations_;
    report("initialize");
    // The adapter list is copied here, so a readiness change made before the queue drains does not
    // reach this callback.
    post([done = std::move(done), states = adapters_] {
        if (done) done(states);
    });
}

void ad_sdk::set_adapter_ready(const std::string& name, bool ready) {
    for (auto& [adapter, is_ready] : adapters_)
        if (adapter == name) {
            is_ready = ready;
            return;
        }
    adapters_.emplace_back(name, ready);
}

void ad_sdk::set_inventory(const std::string& unit_id, bool fills) {
    auto it = std::find_if(inventory_.begin(), inventory_.end(), [&](const auto& e) { return e.first == unit_id; });
    if (it != inventory_.end())
        it->second = fills;
    else
        inventory_.emplace_back(unit_id, fills);
}

bool ad_sdk::fills(const std::string& unit_id) const {
    for (const auto& e : inventory_)
        if (e.first == unit_id) return e.second;
    // A unit with no entry fills, so a script lists only the units it wants to run dry.
    return true;
}

void ad_sdk::fail_next_shows(std::string error, int count) {
    show_error_ = std::move(error);
    failing_shows_ = count;
}

void ad_sdk::load_rewarded(std::string unit_id, const ad_request& /*request*/, load_callback done) {
    loads_.push_back(unit_id);
    report("load " + unit_id);
    if (!fills(unit_id)) {
        report("no fill " + unit_id);
        post([done = std::move(done)] {
            if (done) done(nullptr, ad_error{"No fill."});
        });
        return;
    }
    report("loaded " + unit_id);
    // The ad keeps a pointer to this SDK, so it must not be shown after the SDK is gone.
    auto ad = std::make_shared<rewarded_ad>(*this, unit_id);
    post([done = std::move(done), ad = std::move(ad)] {
        if (done) done(ad, std::nullopt);
    });
}

void rewarded_ad::show(std::function<void()> on_reward) {
    if (shown_) {
        sdk_->post([fn = on_failed_to_open] { fire(fn, ad_error{"The ad has already been shown."}); });
        return;
    }
    // Set before the SDK decides the outcome, so a show that fails to open also uses the ad up and
    // the game has to load another.
    shown_ = true;
    sdk_->show(*this, std::move(on_reward));
}

void ad_sdk::show(rewarded_ad& ad, std::function<void()> on_reward) {
    shows_.push_back(ad.unit_id());
    report("show " + ad.unit_id());
    if (failing_shows_ > 0) {
        // With a count of 2, the next two shows fail and the third opens.
        --failing_shows_;
        report("show failed " + ad.unit_id() + ": " + show_error_);
        post([fn = ad.on_failed_to_open, error = ad_error{show_error_}] { fire(fn, error); });
        return;
    }
    // The events are copied now: the video plays out as it was set up when shown.
    post([opened = ad.on_opened, impression = ad.on_impression, paid = ad.on_paid] {
        fire(opened);
        fire(impression);
        fire(paid);
    });
    if (taps_) {
        report("clicked " + ad.unit_id());
        post([clicked = ad.on_clicked] { fire(clicked); });
    }
    if (watched_) {
        ++rewards_;
        report("reward " + ad.unit_id());
        // Queued ahead of the closed event, so the game has its reward by the time it hears that
        // the video closed.
        post([on_reward = std::move(on_reward)] { fire(on_reward); });
    } else {
        report("skipped " + ad.unit_id());
    }
    report("closed " + ad.unit_id());
    post([closed = ad.on_closed] { fire(closed); });
}

void ad_sdk::sample() {
    if (queue_.empty()) return;
    // The swap leaves queue_ empty for callbacks that post more, so the loop's vector does not
    // grow under it; both vectors keep their storage for later frames.
    draining_.swap(queue_);
    for (auto& fn : draining_) fn();
    draining_.clear();
}

} // namespace services
