#pragma once
// Stand-in for the mobile advertising SDK, rewarded videos only: request configuration (test devices),
// initialisation with a completion callback that lists the adapters in order with their readiness, loading a
// rewarded ad by unit id, and the loaded ad (rewarded_ad) with can-show, show with a reward callback and its
// events. One per world (see engine/app/world_service.h).
//
// Every callback is posted to a main-thread queue that the world's input phase drains once per frame, so none
// runs inside the call that asked for it; callbacks posted while the queue drains run in the next frame.
// Scripting: the adapters and their readiness (one ready adapter by default), inventory per unit id (every unit
// fills by default), the error text of the next shows (empty: they open), whether the player taps the video (no by
// default) and whether the player watches to the end (yes by default; otherwise the video closes without a
// reward). What happens is reported as one line each to the observer (the runner's "ads" trace lines). Main thread
// only.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace services {

struct ad_error {
    std::string message;
};

// The targeting of a load; the game asks with the default, empty one.
struct ad_request {};

using adapter_states = std::vector<std::pair<std::string, bool>>; // adapter name, ready; in the SDK's order

class ad_sdk;

// A loaded rewarded video. It can be shown once.
class rewarded_ad {
public:
    rewarded_ad(ad_sdk& sdk, std::string unit_id) : sdk_(&sdk), unit_id_(std::move(unit_id)) {}

    const std::string& unit_id() const { return unit_id_; }
    bool can_show() const { return !shown_; }
    // Opens the video; on_reward runs (posted) once the player has watched it to the end.
    void show(std::function<void()> on_reward);

    // Events, set by the game before showing.
    std::function<void()> on_paid;
    std::function<void()> on_impression;
    std::function<void()> on_clicked;
    std::function<void()> on_opened;
    std::function<void()> on_closed;
    std::function<void(const ad_error&)> on_failed_to_open;

private:
    ad_sdk* sdk_;
    std::string unit_id_;
    bool shown_ = false;
};

class ad_sdk {
public:
    using init_callback = std::function<void(const adapter_states&)>;
    using load_callback = std::function<void(std::shared_ptr<rewarded_ad>, std::optional<ad_error>)>;

    static ad_sdk& current();

    // The calls the game makes.
    void set_request_configuration(std::vector<std::string> test_device_ids);
    void initialize(init_callback done);
    void load_rewarded(std::string unit_id, const ad_request& request, load_callback done);

    // Script.
    void set_adapters(adapter_states adapters) { adapters_ = std::move(adapters); }
    // One adapter's readiness, the others kept; an adapter not yet listed is added after them.
    void set_adapter_ready(const std::string& name, bool ready);
    void set_inventory(const std::string& unit_id, bool fills);
    // The error text with which the next `count` shows fail to open.
    void fail_next_shows(std::string error, int count = 1);
    void set_watched_to_end(bool on) { watched_ = on; }
    // Whether the player taps the video while it plays (the clicked event); no by default.
    void set_taps_video(bool on) { taps_ = on; }

    // Records.
    int initializations() const { return initializations_; }
    const std::vector<std::string>& loads() const { return loads_; } // unit ids asked for, in order
    const std::vector<std::string>& shows() const { return shows_; }
    int rewards() const { return rewards_; }
    const std::vector<std::string>& test_devices() const { return test_devices_; }
    std::size_t pending_callbacks() const { return queue_.size(); }
    void set_observer(std::function<void(std::string_view)> fn) { on_line_ = std::move(fn); }

    // Runs the callbacks posted before this call (the world's input phase calls it).
    void sample();

private:
    friend class rewarded_ad;
    void show(rewarded_ad& ad, std::function<void()> on_reward);
    void post(std::function<void()> fn) { queue_.push_back(std::move(fn)); }
    void report(const std::string& line) const;
    bool fills(const std::string& unit_id) const;

    std::vector<std::function<void()>> queue_;
    std::vector<std::function<void()>> draining_;
    adapter_states adapters_{{"default", true}};
    std::vector<std::pair<std::string, bool>> inventory_; // unit id, fills; absent units fill
    std::string show_error_;
    int failing_shows_ = 0;
    bool watched_ = true;
    bool taps_ = false;
    int initializations_ = 0;
    int rewards_ = 0;
    std::vector<std::string> loads_;
    std::vector<std::string> shows_;
    std::vector<std::string> test_devices_;
    std::function<void(std::string_view)> on_line_;
};

} // namespace services
