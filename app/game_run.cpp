#include "app/game_run.h"

#include <filesystem>
#include <memory>
#include <ostream>
#include <string>

#include "app/panel_watch.h"
#include "app/trace.h"
#include "content/autopilot.h"
#include "content/game_host.h"
#include "content/scene_catalog.h"
#include "content/startup_autopilot.h"
#include "engine/app/application.h"
#include "engine/app/log.h"
#include "engine/app/network_reachability.h"
#include "engine/input/input_state.h"
#include "engine/input/key_code.h"
#include "engine/store/file_store.h"
#include "engine/store/store_location.h"
#include "engine/ui/event_system.h"
#include "services/ad_sdk.h"
#include "services/analytics_sdk.h"
#include "services/car_controller.h"
#include "services/sound_player.h"
#include "services/touch_controls.h"
#include "services/vehicle_scene_manager.h"

namespace runner {
namespace {

std::string fmt(float v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%g", static_cast<double>(v));
    return buf;
}

// How a level ended, read from the panels the scene shows.
enum class outcome { running, success, failed, time_up };

const char* to_text(outcome o) {
    switch (o) {
    case outcome::success:
        return "success";
    case outcome::failed:
        return "failed";
    case outcome::time_up:
        return "time-up";
    case outcome::running:
        break;
    }
    return "running";
}

outcome read_outcome(content::game_host& host) {
    const content::scene_entry* e = content::find_scene(host.scenes().active_name());
    if (e == nullptr) return outcome::running;
    if (!e->success_panel.empty() && host.shown(e->success_panel)) return outcome::success;
    if (!e->time_up_panel.empty() && host.shown(e->time_up_panel)) return outcome::time_up;
    if (!e->failed_panel.empty() && host.shown(e->failed_panel)) return outcome::failed;
    return outcome::running;
}

std::unique_ptr<engine::key_value_store> open_store(const run_options& o, std::ostream& err) {
    std::string path;
    if (o.store) {
        path = *o.store;
        const auto dir = std::filesystem::path(path).parent_path();
        std::error_code ec;
        if (!dir.empty()) std::filesystem::create_directories(dir, ec);
        if (ec) {
            err << "game: cannot make the store's folder " << dir.string() << ": " << ec.message() << "\n";
            return nullptr;
        }
    } else {
        auto found = engine::default_store_path();
        if (!found) {
            err << "game: no folder for the store; give one with --store PATH\n";
            return nullptr;
        }
        path = *found;
    }
    // A folder (or device) there could never take a save.
    std::error_code ec;
    if (std::filesystem::exists(path, ec) && !std::filesystem::is_regular_file(path, ec)) {
        err << "game: the store path " << path << " is not a file\n";
        return nullptr;
    }
    auto store = std::make_unique<engine::file_store>(path);
    if (o.fresh) store->delete_all();
    return store;
}

void apply(const script_action& a, bool& autoplay) {
    using v = script_action::verb;
    auto& touch = services::touch_controls::current();
    switch (a.what) {
    case v::click:
        engine::event_system::click_button(a.target);
        break;
    case v::axis:
        touch.set_axis(a.target, a.value);
        break;
    case v::press:
        touch.press(a.target);
        break;
    case v::hold:
        touch.hold(a.target);
        break;
    case v::release:
        touch.release(a.target);
        break;
    case v::key:
        if (auto k = engine::parse_key_code(a.target)) {
            if (a.on)
                engine::input_state::current().press(*k);
            else
                engine::input_state::current().release(*k);
        } else {
            engine::log::error("input script line " + std::to_string(a.line) + ": unknown key code '" + a.target + "'");
        }
        break;
    case v::offline:
        engine::network_reachability::current().set_state(engine::reachability::not_reachable);
        break;
    case v::online:
        engine::network_reachability::current().set_state(engine::reachability::via_local_area);
        break;
    case v::autoplay:
        autoplay = a.on;
        break;
    }
}

} // namespace

int run_game(const run_options& o, const std::vector<script_action>& script, std::ostream& out, std::ostream& err) {
    const content::scene_entry* start = o.scene ? content::find_scene(*o.scene) : content::find_scene(0);
    if (start == nullptr) {
        err << "game: unknown scene '" << (o.scene ? *o.scene : std::string("#0")) << "'\n";
        return 2;
    }
    if (o.level && start->level_key.empty()) {
        err << "game: scene '" << start->name << "' has no level to choose\n";
        return 2;
    }
    trace tr(out);
    std::unique_ptr<content::game_host> host_owner;
    double now = 0;
    // The log sink is installed first so that start-up lines (a corrupt store set aside, say) reach the trace too.
    const auto sink = engine::log::add_sink([&](engine::log_level level, std::string_view text) {
        tr.line(now, "log", std::string(engine::to_string(level)) + " " + std::string(text));
    });
    auto store = open_store(o, err);
    if (!store) {
        engine::log::remove_sink(sink);
        return 2;
    }
    store->set_write_observer([&](std::string_view key, std::string_view value) {
        tr.line(now, "store", std::string(key) + "=" + std::string(value));
    });
    if (o.level) store->set_int(content::level_key_in(*start, *store), *o.level);

    host_owner = std::make_unique<content::game_host>(std::move(store), o.seed);
    content::game_host& host = *host_owner;
    engine::world& w = host.world();
    host.set_frame_delta(1.0f / static_cast<float>(o.fps));

    host.scenes().set_loaded_observer([&](const std::string& name) { tr.line(now, "scene", name); });
    w.set_time_scale_observer([&](float scale) { tr.line(now, "time", "scale " + fmt(scale)); });
    services::vehicle_scene_manager::current().on_active_vehicle_changed.add([&](services::car_controller* v) {
        tr.line(now, "vehicle", v != nullptr ? v->object().name() : std::string("none"));
    });
    if (auto* player = services::sound_player::instance())
        player->on_sound_played.add([&](services::sound_kind kind, std::string_view clip) {
            tr.line(now, "sound", std::string(services::sound_kind_name(kind)) + " " + std::string(clip));
        });
    services::analytics_sdk::current().set_event_observer(
        [&](std::string_view name) { tr.line(now, "analytics", std::string(name)); });
    services::ad_sdk::current().set_observer([&](std::string_view line) { tr.line(now, "ads", std::string(line)); });
    engine::event_system::set_click_observer([&](const std::string& name) { tr.line(now, "input", "click " + name); });
    engine::network_reachability::current().set_observer(
        [&](engine::reachability r) { tr.line(now, "input", std::string(engine::to_string(r))); });
    panel_watch panels([&](const std::string& name, bool on) { tr.line(now, "panel", name + (on ? " on" : " off")); });

    // The built-in player lives on an object kept across loads, switched on while autoplay is on.
    engine::scene_object& player_object = w.create_object("Autoplay");
    w.keep_across_loads(player_object);
    player_object.add_component<autopilot>();
    bool autoplay = o.autoplay;
    player_object.set_active(autoplay);
    // From the splash the start-up player takes the road into a level; the level's own player then drives.
    content::startup_autopilot startup;

    host.open(start->build_index);
    panels.check(w);

    outcome result = outcome::running;
    std::size_t next_action = 0;
    const auto frames = static_cast<long>(o.seconds * o.fps);
    for (long f = 0; f < frames; ++f) {
        now = w.time().time;
        const double clock = w.time().unscaled_time;
        while (next_action < script.size() && script[next_action].time <= clock) apply(script[next_action++], autoplay);
        if (player_object.active_self() != autoplay) player_object.set_active(autoplay);
        host.frame();
        now = w.time().time;
        if (autoplay && !o.scene && !startup.done()) startup.step();
        panels.check(w);
        result = read_outcome(host);
        if (result != outcome::running) break;
        if (engine::application::current().quit_requested()) {
            tr.line(now, "app", "quit");
            break;
        }
    }

    if (o.dump_store) {
        for (const auto& e : host.store().entries()) out << e.key << "=" << engine::to_text(e.value) << "\n";
    }
    engine::event_system::set_click_observer(nullptr);
    // Closing the app (destruction steps, the store's last save) may still trace; the result line comes after.
    host_owner.reset();
    engine::log::remove_sink(sink);
    out << "result: " << to_text(result) << "\n";
    out.flush();
    return 0;
}

} // namespace runner
