/*
 * Lays out a driving mode in two steps: build_world makes the city, levels, vehicles, park points,
 * camera and timer, then build_ui adds the buttons, texts and panels. Both record what they make
 * in one built struct, from which the scene's own code takes its objects. build_world must come
 * first, since build_ui hangs the counter text under the timer made there.
 */
#include "content/parts/transport_scene.h"

#include "content/data/city_layout.h"
#include "content/parts/city_builder.h"
#include "content/parts/scene_objects.h"
#include "content/parts/transport_physics.h"
#include "content/parts/transport_scene_kit.h"
#include "content/scenes/level_results.h"
#include "content/ui/ui_kit.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"
#include "missions/levelobjects.h"
#include "missions/park_test.h"
#include "shell/SceneLoader.h"

namespace transport_scene {

using content::make_object;
using content::numbered;

namespace {

constexpr float body_clearance = 0.2f; // metres between the ground and a vehicle's body box
constexpr engine::vec3 level_prop_offset{0, 0, 20};

} // namespace

// The number is used directly as an index, so it must be below the number of routes.
vehicle_row city_row(std::size_t number, int pre_parked_level) {
    const city_layout::route& r = city_layout::routes[number];
    return {r.start, r.heading, r.park, pre_parked_level};
}

built build_world(engine::world& w, const mode_names& names, std::span<const vehicle_row> vehicles, int level_count,
                  engine::vec3 body) {
    built b;
    city_layout::build(w);

    engine::scene_object& level_holder = make_object(w, nullptr, "Levels");
    for (int l = 0; l < level_count; ++l) {
        // The root is off, so whatever is put under it, active or not, stays hidden until the
        // level is switched on.
        engine::scene_object& root = make_object(w, &level_holder, numbered(names.prefix + "_Level", l), false);
        // Scenery of the level: a marker prop standing by the level's first park point.
        make_object(w, &root, "Props").transform().set_local_position(level_prop_offset);
        b.levels.emplace_back(root);
        // A rig is a root of its own, so switching its level on or off does not touch it; index l
        // pairs the two lists.
        engine::scene_object& rig = make_object(w, nullptr, numbered(names.cam_rotate, l), false);
        b.win_rigs.emplace_back(rig);
    }

    // The plank pair of level 0, swapped by its hand-over.
    if (level_count > 0) {
        // The holder stands outside the level, but both planks hang under level 0 and show only
        // with it. Without a level there is no front() to hang them on, hence the check.
        engine::scene_object& planks = make_object(w, nullptr, "LevelObjects");
        auto& holder = planks.add_component<levelobjects>();
        holder.plank1 = make_object(w, b.levels.front().get(), "plank1");
        holder.plank2 = make_object(w, b.levels.front().get(), "plank2", false);
    }

    engine::scene_object& vehicle_holder = make_object(w, nullptr, "Vehicles");
    engine::scene_object& point_holder = make_object(w, nullptr, "ParkPoints");
    for (std::size_t v = 0; v < vehicles.size(); ++v) {
        const vehicle_row& row = vehicles[v];
        // Only a level that exists counts: with 5 levels, 4 parks the vehicle in the last one,
        // while -1 or 5 makes an ordinary vehicle at its start.
        const bool pre_parked = row.pre_parked_level >= 0 && row.pre_parked_level < level_count;
        engine::scene_object* level_root =
            pre_parked ? b.levels[static_cast<std::size_t>(row.pre_parked_level)].get() : nullptr;
        engine::scene_object* sensor = nullptr;
        // A pre-parked vehicle is active itself but sits under an inactive level root, so it
        // appears together with its level; the others wait, inactive, under the common holder.
        // This call also fills in sensor.
        engine::scene_object& vehicle =
            transport_kit::make_vehicle(w, pre_parked ? level_root : &vehicle_holder, numbered(names.prefix, v),
                                        pre_parked ? row.park : row.start, row.heading, sensor, pre_parked);
        // make_vehicle leaves the body switched off for the selection to show; a pre-parked
        // vehicle needs it on from the outset.
        if (pre_parked) vehicle.child(0)->set_active(true);
        transport_physics::add_body_box(vehicle, body, body_clearance);
        engine::scene_object& point = transport_kit::make_park_point(
            w, pre_parked ? level_root : &point_holder, numbered(park_test::park_point_tag, v), row.park, pre_parked);
        // Each row adds one entry to each list, pre-parked or not, so index v means the same
        // vehicle in all three.
        b.vehicles.emplace_back(vehicle);
        b.park_points.emplace_back(point);
        b.sensors.push_back(sensor);
    }

    b.water_01 = &make_object(w, nullptr, names.water_01, false);
    b.water_02 = &make_object(w, nullptr, names.water_02, false);
    b.vehicle_camera = &transport_kit::make_vehicle_camera(w, names.vehicle_camera);
    b.vehicle_canvas = &transport_kit::make_controls_canvas(w, names.vehicle_canvas);
    b.timer = &make_object(w, b.vehicle_canvas, names.timer, false);
    return b;
}

void build_ui(engine::world& w, const mode_names& names, built& b, engine::component& manager, bool instant_load,
              float loading_time) {
    using ui_kit::make_button;
    using ui_kit::make_object;
    using ui_kit::make_text;

    // Within this function make_object is the one from ui_kit, which hides the one from content
    // used above.
    engine::scene_object& ui = make_object(w, nullptr, "Canvas");
    ui.add_component<engine::canvas>();
    b.ui_root = &ui;

    b.pause_button = &make_button(w, &ui, "PauseButton", manager, "PauseButton").object();
    b.pause_button->set_active(false); // the controller shows it at its first frame
    b.reset_button = &make_button(w, &ui, "ResetButton", manager, "ResetPosition").object();

    b.pause_panel = &transport_kit::make_pause_panel(w, ui, names.pause_panel, manager);

    const transport_kit::success_panel done = transport_kit::make_success_panel(
        w, ui, names.completed_panel, {names.game_bonus, names.time_bonus, names.total_bonus}, manager);
    b.completed_panel = done.panel;
    b.game_bonus = done.game_bonus;
    b.time_bonus = done.time_bonus;
    b.total_bonus = done.total_bonus;
    make_button(w, b.completed_panel, "MegaOfferButton", manager, names.delayed_next_method);
    transport_kit::add_restart_and_home(w, *b.completed_panel, manager);

    b.failed_panel = &make_object(w, &ui, names.failed_panel, false);
    transport_kit::add_restart_and_home(w, *b.failed_panel, manager);

    b.parking_image = &ui_kit::make_image(w, &ui, names.parking_image, false).object();
    b.click_audio = &ui_kit::make_click_audio(w, &ui, names.click_audio);

    // The text hangs under the timer, not under this canvas, so it shows only while the driving
    // controls do.
    b.counter_text = &make_text(w, b.timer, names.counter_text, "00:00");
    // Only the text is kept in b; the panel, switched off here, is reached as its parent.
    engine::scene_object& time_up_panel = make_object(w, &ui, std::string(content::time_up_panel), false);
    b.timer_up = &make_text(w, &time_up_panel, names.timer_up);

    // Last, so that it draws over the rest.
    b.loading_panel = &ui_kit::make_loading_panel(w, &ui, names.loading_panel, instant_load, loading_time).object();
}

} // namespace transport_scene
