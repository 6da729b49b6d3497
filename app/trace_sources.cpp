#include "app/trace_sources.h"

#include <array>
#include <string>

#include "app/control_watch.h"
#include "app/cutscene_watch.h"
#include "app/ladder_watch.h"
#include "app/panel_watch.h"
#include "app/player_watch.h"
#include "app/reward_watch.h"
#include "app/object_watch.h"
#include "app/sight_watch.h"
#include "app/text_watch.h"
#include "app/trace.h"
#include "engine/app/application.h"
#include "engine/app/network_reachability.h"
#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/ui/event_system.h"
#include "framework/characters/ai/ai_report.h"
#include "framework/characters/footsteps/footstep_report.h"
#include "framework/characters/ragdoll/ragdoll_report.h"
#include "framework/characters/spawn/spawn_report.h"
#include "framework/ui/crosshair_report.h"
#include "framework/ui/hud_report.h"
#include "framework/weapons/grab/grab_report.h"
#include "framework/weapons/grenades/grenade_report.h"
#include "framework/weapons/inventory/drop_report.h"
#include "framework/weapons/loot/loot_report.h"
#include "framework/weapons/weapon_report.h"
#include "services/ad_sdk.h"
#include "services/analytics_sdk.h"
#include "services/car_controller.h"
#include "services/sound_player.h"
#include "services/vehicle_scene_manager.h"

namespace runner {
namespace {

// ---- observers ---------------------------------------------------------------------------------------------------

// The time scale as the game sets it: "time scale 0" (0 and 1e-27 mean paused).
void time_scale(line_writer out) {
    engine::world::current().set_time_scale_observer([out](float scale) { out("scale " + number_text(scale)); });
}

// Every click that presses a button, from the script or a built-in player: "input click <name>".
void clicks(line_writer out) {
    engine::event_system::set_click_observer([out](const std::string& name) { out("click " + name); });
}
void forget_clicks() { engine::event_system::set_click_observer(nullptr); }

void vehicles(line_writer out) {
    services::vehicle_scene_manager::current().on_active_vehicle_changed.add(
        [out](services::car_controller* v) { out(v != nullptr ? v->object().name() : std::string("none")); });
}

void sounds(line_writer out) {
    if (auto* player = services::sound_player::instance())
        player->on_sound_played.add([out](services::sound_kind kind, std::string_view clip) {
            out(std::string(services::sound_kind_name(kind)) + " " + std::string(clip));
        });
}

// Addresses the app opens (the shop's pages, the privacy policy): "app open <address>".
void app(line_writer out) {
    engine::application::current().set_open_address_observer(
        [out](const std::string& address) { out("open " + address); });
}

// The device's network as the script switches it: "input offline", "input online".
void network(line_writer out) {
    engine::network_reachability::current().set_observer(
        [out](engine::reachability r) { out(r == engine::reachability::not_reachable ? "offline" : "online"); });
}

// Analytics events as the SDK receives them: "analytics <event name>".
void analytics(line_writer out) {
    services::analytics_sdk::current().set_event_observer([out](std::string_view name) { out(name); });
}

// Requests, loads, shows and rewards of the advertising SDK: "ads <what happened>".
void ads(line_writer out) {
    services::ad_sdk::current().set_observer([out](std::string_view line) { out(line); });
}

// The player's guns: "weapon shot Rifle 29/120", "weapon hit <animal> damage 25 health 75", "weapon reload ...",
// "weapon switch Pistol".
void weapons(line_writer out) {
    TarvikFPSRuntime::WeaponReport::AddObserver([out](std::string_view line) { out(line); });
}

// A framework report channel's lines, as they come.
template <class Report>
void report(line_writer out) {
    Report::AddObserver([out](std::string_view line) { out(line); });
}

// What the hunter's HUD shows as it changes: "hud health 75", "hud weapon Rifle", "hud ammo 29/120",
// "hud fire mode Free", "hud grenade Frag 2", "hud message <text>", "hud message off".
void hud(line_writer out) {
    TarvikFPSRuntime::UI::HUDReport::AddObserver([out](std::string_view line) { out(line); });
}

// The crosshair's marks as they change: "crosshair enemy on" (an animal in the line of fire), "crosshair hit on",
// "crosshair kill on", and "... off".
void crosshair(line_writer out) {
    TarvikFPSRuntime::UI::CrosshairReport::AddObserver([out](std::string_view line) { out(line); });
}

// The grenades: "grenade throw Frag 2", "grenade explode <grenade> at <x> <y> <z>", one "grenade hit <object>
// distance <m> band <index> damage <points>" per collider caught (band -1: beyond every band), "grenade kill <object>".
void grenades(line_writer out) {
    TarvikFPSRuntime::GrenadeReport::AddObserver([out](std::string_view line) { out(line); });
}

// ---- the table ---------------------------------------------------------------------------------------------------

template <class W>
std::unique_ptr<watch> watch_of(line_writer out) {
    return std::make_unique<W>(out);
}

struct trace_source {
    std::string_view kind;                      // the word after the time on each of its lines
    void (*observe)(line_writer out) = nullptr; // an observer: connects it
    void (*forget)() = nullptr;                 // an observer kept outside the world: disconnects it
    std::unique_ptr<watch> (*make_watch)(line_writer out) = nullptr; // a watch: makes it
    std::string_view asked_by = {};                                  // written only when asked by this name
};

// Observers connect in this order and watches check in this order, after every frame.
constexpr std::array sources{
    trace_source{.kind = "time", .observe = time_scale},
    trace_source{.kind = "input", .observe = clicks, .forget = forget_clicks},
    trace_source{.kind = "vehicle", .observe = vehicles},
    trace_source{.kind = "sound", .observe = sounds},
    trace_source{.kind = "app", .observe = app},
    trace_source{.kind = "input", .observe = network},
    trace_source{.kind = "analytics", .observe = analytics},
    trace_source{.kind = "ads", .observe = ads},
    trace_source{.kind = "weapon", .observe = weapons},
    // What the player picked up: "loot Rifle Ammo ammo 30 Rifle 30/120", "loot Camp Health Kit health 50 health 90",
    // "loot Rifle Drop weapon Rifle".
    trace_source{.kind = "loot", .observe = report<TarvikFPSRuntime::LootReport>},
    // Guns thrown into the world: "drop Rifle as Rifle Drop at 1.20 0.60 3.40".
    trace_source{.kind = "drop", .observe = report<TarvikFPSRuntime::DropReport>},
    // The player's hands: "grab grabbed Crate_1", "grab dropped ...", "grab thrown ...", "grab broke loose ...".
    trace_source{.kind = "grab", .observe = report<TarvikFPSRuntime::GrabReport>},
    // The spawners: "spawn spawned <object> at x y z item <id>", "spawn respawned <object> at x y z rule <rule>".
    trace_source{.kind = "spawn", .observe = report<TarvikFPSRuntime::SpawnReport>},
    // Bodies going limp and getting up: "ragdoll limp Player_Rifle", "ragdoll getting up ...", "ragdoll up ...".
    trace_source{.kind = "ragdoll", .observe = report<TarvikFPSRuntime::RagdollReport>},
    trace_source{.kind = "hud", .observe = hud},
    trace_source{.kind = "crosshair", .observe = crosshair},
    trace_source{.kind = "grenade", .observe = grenades},
    // What the non-player characters do: "ai Guard_0 Patrol -> Follow", "ai Guard_0 sees Player", "ai Guard_0 lost
    // sight", "ai Guard_0 strikes Player", "ai Gunner_0 fires at Player", "ai Guard_0 hit damage 25 health 75",
    // "ai Guard_0 dies", "ai Guard_0 wakes".
    trace_source{.kind = "ai", .observe = report<TarvikFPSRuntime::AI::AIReport>},
    // Each footstep that sounds, with its walker, surface and clip, only with --trace steps:
    // "step Player_Rifle Savanna Grass Boot Grass 2".
    trace_source{.kind = "step", .observe = report<TarvikFPSRuntime::FootstepReport>, .asked_by = "steps"},
    trace_source{.kind = "panel", .make_watch = watch_of<panel_watch>},
    trace_source{.kind = "player", .make_watch = watch_of<player_watch>},
    trace_source{.kind = "cutscene", .make_watch = watch_of<cutscene_watch>},
    trace_source{.kind = "control", .make_watch = watch_of<control_watch>},
    trace_source{.kind = "reward", .make_watch = watch_of<reward_watch>},
    trace_source{.kind = "ladder", .make_watch = watch_of<ladder_watch>},
    trace_source{.kind = "sight", .make_watch = watch_of<sight_watch>},
    trace_source{.kind = "text", .make_watch = watch_of<text_watch>},
    // Every object switched on or off by its own switch, only with --trace objects (it reads every object).
    trace_source{.kind = "object", .make_watch = watch_of<object_watch>, .asked_by = "objects"},
};

bool asked_for(const trace_source& s, std::span<const std::string> asked) {
    if (s.asked_by.empty()) return true;
    for (const std::string& a : asked)
        if (a == s.asked_by) return true;
    return false;
}

constexpr std::size_t asked_count() {
    std::size_t n = 0;
    for (const trace_source& s : sources)
        if (!s.asked_by.empty()) ++n;
    return n;
}

} // namespace

std::span<const std::string_view> asked_trace_kinds() {
    static const auto names = [] {
        std::array<std::string_view, asked_count()> out{};
        std::size_t i = 0;
        for (const trace_source& s : sources)
            if (!s.asked_by.empty()) out[i++] = s.asked_by;
        return out;
    }();
    return names;
}

std::vector<kind_watch> connect_trace_sources(trace& tr, std::span<const std::string> asked) {
    std::vector<kind_watch> watches;
    for (const trace_source& s : sources) {
        if (!asked_for(s, asked)) continue;
        const line_writer out(tr, s.kind);
        if (s.observe != nullptr) s.observe(out);
        if (s.make_watch != nullptr) watches.push_back({s.kind, s.make_watch(out)});
    }
    return watches;
}

void forget_trace_sources() {
    for (const trace_source& s : sources)
        if (s.forget != nullptr) s.forget();
}

} // namespace runner
