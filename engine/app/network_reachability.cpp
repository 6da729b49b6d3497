/*
 * Keeps the current world's scripted network state and reports real changes to one observer.
 */
#include "engine/app/network_reachability.h"

#include "engine/app/world_service.h"

namespace engine {

std::string_view to_string(reachability r) {
    switch (r) {
    case reachability::not_reachable:
        return "not_reachable";
    case reachability::via_carrier:
        return "via_carrier";
    case reachability::via_local_area:
        return "via_local_area";
    }
    return "not_reachable";
}

network_reachability& network_reachability::current() { return world_service<network_reachability>::get(); }

void network_reachability::set_state(reachability r) {
    if (r == state_) return;
    // Stored before the observer is called, so state() and reachable() already give the new value
    // inside it.
    state_ = r;
    if (on_change_) on_change_(r);
}

} // namespace engine
