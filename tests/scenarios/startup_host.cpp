/*
 * Builds the game's surroundings for start-up tests and puts the process-wide state back to a
 * known start. The constructor installs the store, resets shared values, sets up the services and
 * only then creates the scene manager from a build list with the chosen splash. Tests then load a
 * scene, step the world, and look up or click objects by name.
 */
#include "startup_host.h"

#include <string>

#include "content/main_menu_dunmoor.h"
#include "content/scene_catalog.h"
#include "content/sound_clips.h"
#include "engine/app/random.h"
#include "engine/audio/audio_listener.h"
#include "engine/store/active_store.h"
#include "engine/ui/event_system.h"
#include "missions/StaticVariable.h"
#include "services/shared_settings.h"
#include "services/sound_player.h"
#include "services/touch_controls.h"
#include "services/vehicle_scene_manager.h"
#include "shell/StartImagecontroller.h"
#include "shell/first_start.h"

namespace startup_test {
namespace {

// Index 0 gets the splash of the chosen kind and index 1 the real menu. Other scenes use their
// catalog builder, or hold a single object named after the scene if they have none.
engine::scene_list start_up_list(content::splash_kind splash) {
    engine::scene_list list;
    for (const content::scene_entry& e : content::scene_catalog()) {
        const std::string name(e.name);
        if (e.build_index == 0) {
            list.add(name, 0, [splash](engine::world& w) { content::build_splash_scene(w, splash); });
        } else if (e.build_index == 1) {
            list.add(name, 1, content::build_main_menu_dunmoor);
        } else {
            // Pointer and name are copied into the lambda, which runs at scene load, when this
            // loop's locals are gone.
            const auto build = e.build;
            list.add(name, e.build_index, [build, name](engine::world& w) {
                if (build != nullptr)
                    build(w);
                else
                    w.create_object(name);
            });
        }
    }
    return list;
}

} // namespace

startup_host::settings_guard::settings_guard(engine::key_value_store* s) : previous(engine::install_settings(s)) {}
startup_host::settings_guard::~settings_guard() { engine::install_settings(previous); }

// With seed false the store stays empty.
startup_host::startup_host(content::splash_kind splash, bool seed) : installed_(&store_), physics_(world_) {
    services::shared_settings::restore_defaults();
    engine::audio_listener::reset();
    StaticVariable::count = 0;
    StartImagecontroller::firstcount = 0; // a fresh start of the app
    engine::random::set_seed(1);
    if (seed) seed_first_start(store_);
    services::sound_player& player = services::sound_player::install(store_);
    content::add_game_clips(player.clips());
    services::vehicle_scene_manager::current();
    services::touch_controls::current();
    scenes_ = std::make_unique<engine::scene_manager>(world_, start_up_list(splash));
}

// The remaining members go in reverse order, so the world is gone before the previous settings
// return.
startup_host::~startup_host() { scenes_.reset(); }

bool startup_host::shown(std::string_view name) const {
    // A missing object counts as not shown, as does one under an inactive parent.
    const engine::scene_object* o = world_.find(name, true);
    return o != nullptr && o->active_in_hierarchy();
}

bool startup_host::click(std::string_view name) { return engine::event_system::click_button(name); }

} // namespace startup_test
