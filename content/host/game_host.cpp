/*
 * Assembles a run of the app around one store and takes it apart in a fixed order. Construction
 * installs the store as the settings, registers the statics, builds the run context and then fills
 * in the services; the remaining methods pass scene loads, clicks and look-ups on to the engine.
 * Member order matters: the context is destroyed first, then the previous settings return, then
 * the store is freed.
 */
#include "content/host/game_host.h"

#include "content/data/sound_clips.h"
#include "content/host/game_host_statics.h"
#include "content/host/scene_catalog.h"
#include "engine/app/random.h"
#include "engine/store/active_store.h"
#include "engine/store/memory_store.h"
#include "engine/ui/event_system.h"
#include "missions/framework_hooks.h"
#include "services/sound_player.h"
#include "services/touch_controls.h"
#include "services/vehicle_scene_manager.h"
#include "shell/first_start.h"

namespace content {

// install_settings returns the store it replaces, which the destructor puts back, so nested hosts
// must end in reverse order.
game_host::settings_guard::settings_guard(engine::key_value_store* s) : previous(engine::install_settings(s)) {}
game_host::settings_guard::~settings_guard() { engine::install_settings(previous); }

namespace {

game_host::setup app_start(std::unique_ptr<engine::key_value_store> store, std::uint32_t seed) {
    game_host::setup s;
    s.store = std::move(store);
    s.seed = seed;
    return s;
}

} // namespace

game_host::game_host(std::unique_ptr<engine::key_value_store> store, std::uint32_t seed)
    : game_host(app_start(std::move(store), seed)) {}

game_host::game_host(setup s)
    : store_(s.store ? std::move(s.store) : std::make_unique<engine::memory_store>()), installed_(store_.get()),
      run_((register_game_statics(), s.scenes ? std::move(*s.scenes) : build_list())) {
    engine::random::set_seed(s.seed);
    framework_hooks::fill();
    if (s.first_start) seed_first_start(*store_);

    services::sound_player& player = services::sound_player::install(*store_);
    add_game_clips(player.clips());
    services::vehicle_scene_manager::current();
    services::touch_controls::current();
    // Writes are coalesced: the store saves at the end of a frame in which something changed.
    world().add_phase_hook(engine::frame_phase::after_frame_end, [this] { store_->end_of_frame(); });
}

game_host::~game_host() = default;

bool game_host::close() {
    // The world goes first, so that what its destruction steps write is included in the flush.
    run_.reset();
    return store_->flush();
}

bool game_host::open(std::string_view scene) { return scenes().load_now(scene); }
bool game_host::open(int build_index) { return scenes().load_now(build_index); }

bool game_host::click(std::string_view button) { return engine::event_system::click_button(button); }

bool game_host::shown(std::string_view name) const {
    // The look-up includes inactive objects, so a hidden one is found and then reported as not
    // shown.
    const engine::scene_object* o = world().find(name, true);
    return o != nullptr && o->active_in_hierarchy();
}

} // namespace content
