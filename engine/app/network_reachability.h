#pragma once
// Whether the device can reach the network, and how. Scriptable (tests, the runner's offline/online actions);
// the observer hears every change, not repeated settings of the same state. One per world.
#include <cstdint>
#include <functional>
#include <string_view>

namespace engine {

enum class reachability : std::uint8_t { not_reachable, via_carrier, via_local_area };

std::string_view to_string(reachability r);

class network_reachability {
public:
    static network_reachability& current();

    reachability state() const { return state_; }
    bool reachable() const { return state_ != reachability::not_reachable; }
    void set_state(reachability r);

    void set_observer(std::function<void(reachability)> fn) { on_change_ = std::move(fn); }

private:
    reachability state_ = reachability::via_local_area;
    std::function<void(reachability)> on_change_;
};

} // namespace engine
