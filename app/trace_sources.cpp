#include "app/trace_sources.h"

#include <array>
#include <string>

#include "app/trace.h"
#include "engine/app/application.h"
#include "engine/app/network_reachability.h"
#include "engine/core/scene_object.h"
#include "framework/weapons/weapon_report.h"
#include "services/ad_sdk.h"
#include "services/analytics_sdk.h"
#include "services/car_controller.h"
#include "services/sound_player.h"
#include "services/vehicle_scene_manager.h"

namespace runner {
namespace {

void vehicles(trace& tr) {
    services::vehicle_scene_manager::current().on_active_vehicle_changed.add([&tr](services::car_controller* v) {
        tr.line("vehicle", v != nullptr ? v->object().name() : std::string("none"));
    });
}

void sounds(trace& tr) {
    if (auto* player = services::sound_player::instance())
        player->on_sound_played.add([&tr](services::sound_kind kind, std::string_view clip) {
            tr.line("sound", std::string(services::sound_kind_name(kind)) + " " + std::string(clip));
        });
}

// Addresses the app opens (the shop's pages, the privacy policy): "app open <address>".
void app(trace& tr) {
    engine::application::current().set_open_address_observer(
        [&tr](const std::string& address) { tr.line("app", "open " + address); });
}

// The device's network as the script switches it: "input offline", "input online".
void network(trace& tr) {
    engine::network_reachability::current().set_observer([&tr](engine::reachability r) {
        tr.line("input", r == engine::reachability::not_reachable ? "offline" : "online");
    });
}

// Analytics events as the SDK receives them: "analytics <event name>".
void analytics(trace& tr) {
    services::analytics_sdk::current().set_event_observer(
        [&tr](std::string_view name) { tr.line("analytics", std::string(name)); });
}

// Requests, loads, shows and rewards of the advertising SDK: "ads <what happened>".
void ads(trace& tr) {
    services::ad_sdk::current().set_observer([&tr](std::string_view line) { tr.line("ads", std::string(line)); });
}

// The player's guns: "weapon shot Rifle 29/120", "weapon hit <animal> damage 25 health 75", "weapon reload ...",
// "weapon switch Pistol".
void weapons(trace& tr) {
    TarvikFPSRuntime::WeaponReport::AddObserver([&tr](std::string_view line) { tr.line("weapon", std::string(line)); });
}

// One entry per kind of line; a new kind (the first-person game's ads and analytics, say) is one more function.
using source = void (*)(trace&);
constexpr std::array<source, 7> sources{vehicles, sounds, app, network, analytics, ads, weapons};

} // namespace

void connect_trace_sources(trace& tr) {
    for (source connect : sources) connect(tr);
}

} // namespace runner
