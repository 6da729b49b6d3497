/*
 * Sets up the game host for tests and gives them shortcuts to its world and services. Both
 * constructors go through host_setup, which turns their arguments into the host's settings before
 * the base class is built. build_list_with_splash stands apart: it makes a changed scene list that
 * a test can hand to the second constructor.
 */
#include "support/scene_host.h"

#include <optional>
#include <utility>

#include "players/autopilot.h"
#include "players/hunter.h"
#include "content/host/scene_catalog.h"
#include "services/touch_controls.h"
#include "services/vehicle_scene_manager.h"

namespace support {

namespace {

content::game_host::setup host_setup(std::optional<engine::scene_list> scenes, first_start start) {
    content::game_host::setup s;
    s.first_start = start == first_start::seeded;
    s.scenes = std::move(scenes);
    return s;
}

} // namespace

// No list is passed on here, which is different from passing an empty one.
scene_host::scene_host(first_start start) : game_host(host_setup(std::nullopt, start)) {}

scene_host::scene_host(engine::scene_list scenes, first_start start)
    : game_host(host_setup(std::move(scenes), start)) {}

bool scene_host::start(std::string_view scene) {
    // The result is kept until after the frame, which runs even when opening failed.
    const bool opened = open(scene);
    frame();
    return opened;
}

void scene_host::autoplay() {
    engine::scene_object& o = world().create_object("Autopilot");
    world().keep_across_loads(o);
    o.add_component<players::autopilot>();
    o.add_component<players::hunter>();
}

engine::scene_object* scene_host::find(std::string_view name) const { return world().find(name, true); }

services::touch_controls& scene_host::touch() { return services::touch_controls::current(); }

services::car_controller* scene_host::player_vehicle() const {
    return services::vehicle_scene_manager::current().active_player_vehicle();
}

engine::scene_list build_list_with_splash(content::splash_kind kind) {
    const engine::scene_list app = content::build_list();
    engine::scene_list list;
    for (const engine::scene_list::entry& e : app.entries()) {
        engine::scene_builder build = e.build;
        // The kind is captured by value because the builder runs later, when this function has
        // returned. Name and index stay as they were.
        if (e.build_index == 0) build = [kind](engine::world& w) { content::build_splash_scene(w, kind); };
        list.add(e.name, e.build_index, std::move(build));
    }
    return list;
}

} // namespace support
