#include "app/run_session.h"

#include <ctime>
#include <string>

#include "app/trace.h"
#include "app/trace_sources.h"
#include "content/host/game_host.h"
#include "content/host/scene_catalog.h"
#include "engine/app/application.h"
#include "engine/app/device_clock.h"
#include "engine/app/network_reachability.h"
#include "engine/input/input_state.h"
#include "engine/input/key_code.h"
#include "engine/nav/nav_mesh.h"
#include "engine/store/key_value_store.h"
#include "engine/ui/event_system.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_slider.h"
#include "players/autopilot.h"
#include "players/hunter.h"
#include "services/ad_sdk.h"
#include "services/touch_controls.h"
#include "tools/nav_bake/baked_nav_meshes.h"

namespace runner {
namespace {

// Why a click on the name found nothing to press: a locked or switched-off button says so.
// The first slider of that name on an object active in the hierarchy.
engine::ui_slider* active_slider(const engine::world& w, const std::string& name) {
    for (engine::ui_slider* s : w.find_objects_of_type<engine::ui_slider>())
        if (s->object().name() == name) return s;
    return nullptr;
}

// Why a click on the name found nothing to press: a locked or switched-off button says so.
std::string miss_reason(const engine::world& w, const std::string& name) {
    // The first active button of that name decides. It is asked only after a click has failed, so
    // a button that is enabled must have refused the click for being locked.
    for (const engine::ui_button* b : w.find_objects_of_type<engine::ui_button>(true))
        if (b->object().name() == name && b->object().active_in_hierarchy())
            return b->enabled() ? "the button is locked (not interactable)" : "the button is switched off";
    return "no active button of that name";
}

// The machine's local date and time: what the phone's clock would show.
double machine_clock_now() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    if (localtime_r(&now, &local) == nullptr) return static_cast<double>(now);
    engine::date_time t{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
                        local.tm_hour,        local.tm_min,     static_cast<double>(local.tm_sec)};
    return t.to_seconds();
}

} // namespace

run_session::run_session(const run_options& o, const std::vector<script_action>& script,
                         const content::scene_entry& start, std::unique_ptr<engine::key_value_store> store, trace& tr)
    : options_(o), script_(script), start_(start), trace_(tr),
      host_(std::make_unique<content::game_host>(std::move(store), o.seed)), startup_road_(start.level_key.empty()),
      autoplay_(o.autoplay) {
    engine::world& w = host_->world();
    // The levels' navigation meshes, baked at build time: a level reads its mesh instead of building it.
    engine::nav_mesh::seed(nav_bake::table());
    engine::device_clock::set_start(o.date ? *o.date : machine_clock_now());
    host_->set_frame_delta(1.0f / static_cast<float>(o.fps));
    host_->scenes().set_loaded_observer([this](const std::string& name) { scene_loaded(name); });
    watches_ = connect_trace_sources(tr, o.traces);

    // The built-in players live on an object kept across loads, switched on while autoplay is on.
    player_object_ = &w.create_object("Autoplay");
    w.keep_across_loads(*player_object_);
    player_object_->add_component<players::autopilot>();
    player_object_->add_component<players::hunter>();
    startup_ = player_object_->add_component<players::startup_autopilot>(players::startup_choice::for_seed(o.seed));
    player_object_->set_active(autoplay_);
}

run_session::~run_session() { forget_trace_sources(); }

void run_session::scene_loaded(const std::string& name) {
    trace_.line("scene", name);
    scene_ = content::find_scene(name);
    gather(host_->world());
    // In a level the road is behind: the level's own player drives from here.
    if (scene_ != nullptr && !scene_->level_key.empty()) startup_road_ = false;
}

void run_session::gather(const engine::world& w) {
    seen_objects_ = w.object_count();
    for (kind_watch& k : watches_) k.instance->gather(w, scene_);
    outcomes_.gather(w, scene_);
}

void run_session::check_watches() {
    const engine::world& w = host_->world();
    // An instantiated prefab may carry what a watch reads.
    if (w.object_count() != seen_objects_) gather(w);
    for (kind_watch& k : watches_) k.instance->check();
}

std::size_t run_session::watched(std::string_view kind) const {
    std::size_t n = 0;
    for (const kind_watch& k : watches_)
        if (k.kind == kind) n += k.instance->watched();
    return n;
}

void run_session::start() { host_->open(start_.build_index); }

void run_session::apply(const script_action& a) {
    using v = script_action::verb;
    auto& touch = services::touch_controls::current();
    switch (a.what) {
    case v::click:
        // A click that goes through is traced by the click observer, from whichever source it comes.
        if (!engine::event_system::click_button(a.target))
            trace_.line("input", "click " + a.target + " missed: " + miss_reason(host_->world(), a.target));
        break;
    case v::axis:
        touch.set_axis(a.target, a.value);
        trace_.line("input", "axis " + a.target + " " + number_text(a.value));
        break;
    case v::press:
    case v::hold:
    case v::release:
        if (a.what == v::press) touch.press(a.target);
        if (a.what == v::hold) touch.hold(a.target);
        if (a.what == v::release) touch.release(a.target);
        trace_.line("input", std::string(a.what == v::press  ? "press "
                                         : a.what == v::hold ? "hold "
                                                             : "release ") +
                                 a.target);
        break;
    case v::key:
        // The parser let only known key names through.
        if (auto k = engine::parse_key_code(a.target)) {
            if (a.on)
                engine::input_state::current().press(*k);
            else
                engine::input_state::current().release(*k);
            trace_.line("input", "key " + a.target + (a.on ? " down" : " up"));
        }
        break;
    case v::offline:
        // Traced by the network's observer as "input offline".
        engine::network_reachability::current().set_state(engine::reachability::not_reachable);
        break;
    case v::online:
        engine::network_reachability::current().set_state(engine::reachability::via_local_area);
        break;
    case v::autoplay:
        autoplay_ = a.on;
        trace_.line("input", a.on ? "autoplay on" : "autoplay off");
        break;
    case v::ads:
        script_ads(a);
        break;
    case v::slider:
        // Moved as a finger would: the slider's value-changed listeners run.
        if (engine::ui_slider* s = active_slider(host_->world(), a.target)) {
            s->set_value(a.value);
            trace_.line("input", "slider " + a.target + " " + number_text(s->value()));
        } else {
            trace_.line("input", "slider " + a.target + " missed: no active slider of that name");
        }
        break;
    }
}

void run_session::script_ads(const script_action& a) {
    services::ad_sdk& sdk = services::ad_sdk::current();
    const char* state = a.on ? " on" : " off";
    if (a.target == "fill") {
        sdk.set_inventory(a.detail, a.on);
        trace_.line("input", "ads fill " + a.detail + state);
    } else if (a.target == "ready") {
        sdk.set_adapters({{"default", a.on}});
        trace_.line("input", std::string("ads ready") + state);
    } else if (a.target == "adapter") {
        sdk.set_adapter_ready(a.detail, a.on);
        trace_.line("input", "ads adapter " + a.detail + state);
    } else if (a.target == "show-fails") {
        sdk.fail_next_shows(a.detail);
        trace_.line("input", "ads show-fails " + a.detail);
    } else if (a.target == "watch") {
        sdk.set_watched_to_end(a.on);
        trace_.line("input", std::string("ads watch") + state);
    }
}

bool run_session::frame() {
    before_frame();
    host_->frame();
    return after_frame();
}

void run_session::before_frame() {
    const engine::world& w = host_->world();
    trace_.set_now(w.time().time);
    // Script times are compared with the unscaled clock, while trace stamps use the game time; the
    // two part once the time scale is not 1. Actions run strictly in script order, and several may
    // fall due in one frame. With a clock of 2.0, entries at 1.9 and 2.0 both run and one at 2.1
    // waits.
    const double clock = w.time().unscaled_time;
    while (next_action_ < script_.size() && script_[next_action_].time <= clock) apply(script_[next_action_++]);
    if (player_object_->active_self() != autoplay_) player_object_->set_active(autoplay_);
}

bool run_session::after_frame() {
    const engine::world& w = host_->world();
    trace_.set_now(w.time().time);
    players::startup_autopilot* road = startup_.get();
    if (autoplay_ && startup_road_ && road != nullptr && !road->done()) road->step();
    check_watches();
    // The frame after the result has run: what the result panel does as it first shows (the coin payment of a
    // first-person level) is in the store too.
    if (ending_) return false;
    outcomes_.check();
    const outcome now = outcomes_.current();
    if (now != shown_) {
        shown_ = now;
        if (now != outcome::running) {
            last_result_ = now;
            trace_.line("result", to_text(now));
            if (!options_.keep_going) ending_ = true;
        }
    }
    if (engine::application::current().quit_requested()) {
        trace_.line("app", "quit");
        return false;
    }
    return true;
}

bool run_session::close() {
    forget_trace_sources();
    return host_->close();
}

} // namespace runner
