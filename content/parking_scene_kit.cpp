/*
 * Builds the objects of a fifty-level parking map: the ground, the courses, the player's vehicle,
 * its views and the UI canvas. build_map turns the course table into one layout per level, and
 * build_levels makes from each layout a hidden root with cones, a spot and perhaps a barrier, plus
 * a start marker outside that root. Layouts, level roots, start markers and spots share the level
 * number as their index. make_player_vehicle needs the first layout, so the map comes before it;
 * build_ui needs a manager that already exists, because the buttons are bound to it. The returned
 * structs hand the created objects to the scene for wiring.
 */
#include "content/parking_scene_kit.h"

#include <cmath>

#include "content/transport_physics.h"
#include "content/transport_scene_kit.h"
#include "engine/anim/animator.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/math/scalar.h"
#include "engine/physics/box_collider.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"
#include "shell/SceneLoader.h"

namespace parking_kit {

namespace {

using transport_kit::make_button;
using transport_kit::make_object;
using transport_kit::make_text;

constexpr float loading_time = 3; // seconds: the panel covers the 3 s before a restart, home or next
// Five blocks of ten columns. build_map centres the grid with the fixed offsets 4.5 and 2, which
// fit just this shape, so another count or another number of columns needs new offsets there.
constexpr int level_count = 50;
constexpr int columns = static_cast<int>(course_count);
// With 100 m cells the outermost markers stand at x = -450 and 450 and z = -200 and 200, so even a
// 40 m course and its back row end inside 600.
constexpr float ground_half_size = 600; // metres: past the grid's edge cells
constexpr int star_count = 3;
constexpr const char* barrier_state = "Swing";

std::shared_ptr<engine::material> make_material(std::string name, engine::colour c) {
    auto m = std::make_shared<engine::material>(std::move(name));
    m->set_main_colour(c);
    return m;
}

// Unit vector along the ground for a heading in degrees, turning from +z towards +x: 0 gives {0,
// 0, 1}, 90 gives {1, 0, 0}.
engine::vec3 forward_of(float heading) {
    const float r = heading * engine::mathf::deg2rad;
    return {std::sin(r), 0, std::cos(r)};
}

// forward_of turned 90 degrees further: heading 0 gives {1, 0, 0}, heading 90 gives {0, 0, -1}.
// Its sign decides on which side of the lane the barrier stands.
engine::vec3 right_of(float heading) {
    const float r = heading * engine::mathf::deg2rad;
    return {std::cos(r), 0, -std::sin(r)};
}

void place(engine::scene_object& o, engine::vec3 position, float heading) {
    o.transform().set_position(position);
    o.transform().set_euler_angles({0, heading, 0});
}

// `ground` is the point under the cone; the object itself sits half a cone higher, so that the box
// centred on it rests on the ground.
void make_cone(engine::world& w, engine::scene_object& root, std::string name, engine::vec3 ground, float heading,
               const material_list& looks) {
    engine::scene_object& cone = make_object(w, &root, std::move(name));
    cone.set_tag("Hurdles");
    place(cone, ground + engine::vec3{0, cone_size.y * 0.5f, 0}, heading);
    transport_physics::add_box(cone, cone_size);
    cone.add_component<engine::mesh_renderer>().set_shared_materials(looks);
}

// Works in the course's own axes, ahead and side, so the same rules serve every heading. The spot
// is handed out before the early return for courses without a barrier, so the caller gets it for
// both kinds.
void build_level(engine::world& w, engine::scene_object& root, const level_layout& l, const lane_rules& rules,
                 const obstacle_looks& looks, engine::scene_object*& spot_out) {
    const engine::vec3 ahead = forward_of(l.heading);
    const engine::vec3 side = right_of(l.heading);
    const engine::vec3 spot_ground = l.start + ahead * l.length;

    engine::scene_object& spot = make_object(w, &root, "ParkingSpot");
    spot.set_tag("ParkPoint"); // the built-in player drives to it
    place(spot, spot_ground + engine::vec3{0, rules.spot_size.y * 0.5f, 0}, l.heading);
    // A trigger, so the car can drive into the bay instead of being stopped by it.
    spot.add_component<engine::box_collider>(rules.spot_size).set_trigger(true);
    spot_out = &spot;

    int n = 0;
    // The side rows run on to the far end of the bay. For a 20 m course with a 5.5 m deep spot
    // this is 22.75, so cones stand at 4, 8, 12, 16 and 20 m: five pairs, Cone_0 to Cone_9.
    const float lane_end = l.length + rules.spot_size.z * 0.5f;
    for (float s = rules.first_cone; s <= lane_end; s += rules.cone_spacing) {
        for (float sign : {-1.0f, 1.0f})
            make_cone(w, root, "Cone_" + std::to_string(n++), l.start + ahead * s + side * (sign * l.lane), l.heading,
                      looks.cone);
    }
    // The bay's back row, behind the spot.
    const engine::vec3 back = spot_ground + ahead * (rules.spot_size.z * 0.5f + rules.cone_spacing * 0.5f);
    // Three cones close the bay at half the lane's width and in the middle: -1.5, 0 and 1.5 m for
    // a 3 m lane. The numbering runs on from the side rows, so cone names stay unique within the
    // level.
    for (float across : {-0.5f, 0.0f, 0.5f})
        make_cone(w, root, "Cone_" + std::to_string(n++), back + side * (across * l.lane), l.heading, looks.cone);

    if (!l.barrier) return;
    engine::scene_object& barrier = make_object(w, &root, "Barrier");
    barrier.set_tag("barrier");
    // To the right of the spot, outside the cone row: a 2.9 m lane and a 2 m offset put its centre
    // 4.9 m from the lane's centre line. Half its height lifts it onto the ground.
    place(barrier,
          spot_ground + side * (l.lane + rules.barrier_offset) + engine::vec3{0, rules.barrier_size.y * 0.5f, 0},
          l.heading);
    barrier.add_component<engine::box_collider>(rules.barrier_size).set_trigger(true);
    barrier.add_component<engine::mesh_renderer>().set_shared_materials(looks.barrier);
    barrier.add_component<engine::animator>().set_current_state(0, barrier_state);
}

} // namespace

// Called once per map, so the cones of all levels share the same two materials and a change to one
// shows on every cone. The warning pair is put on nothing here and travels on in the map's looks.
obstacle_looks make_looks() {
    obstacle_looks looks;
    looks.cone = {make_material("Cone_Orange", {1, 0.45f, 0, 1}), make_material("Cone_Stripe", {1, 1, 1, 1})};
    looks.barrier = {make_material("Barrier_Red", {0.8f, 0.1f, 0.1f, 1}), make_material("Barrier_White", {1, 1, 1, 1})};
    looks.warning = {make_material("Warning_Red", {1, 0, 0, 1}), make_material("Warning_Glow", {1, 0.2f, 0.2f, 1})};
    return looks;
}

built_levels build_levels(engine::world& w, std::span<const level_layout> levels, const lane_rules& rules,
                          const obstacle_looks& looks) {
    built_levels b;
    engine::scene_object& level_holder = make_object(w, nullptr, "Levels");
    engine::scene_object& start_holder = make_object(w, nullptr, "StartPositions");
    for (std::size_t i = 0; i < levels.size(); ++i) {
        const level_layout& l = levels[i];
        // Off from the start, so that the obstacles of fifty courses are not all live together; a
        // level has to be switched on to be played.
        engine::scene_object& root = make_object(w, &level_holder, "Level_" + std::to_string(i), false);
        engine::scene_object* spot = nullptr;
        build_level(w, root, l, rules, looks, spot);
        // The marker hangs under its own holder and not under the level root, so it stays active
        // while the level is off.
        engine::scene_object& marker = make_object(w, &start_holder, "StartPosition_" + std::to_string(i));
        place(marker, l.start, l.heading);
        b.levels.emplace_back(root);
        b.start_positions.emplace_back(marker);
        b.spots.push_back(spot);
    }
    return b;
}

built_map build_map(engine::world& w, const map_rules& rules) {
    built_map m;
    transport_kit::make_ground(w, ground_half_size);
    m.looks = make_looks();
    for (int l = 0; l < level_count; ++l) {
        const course_row& c = rules.courses[static_cast<std::size_t>(l % columns)];
        const int block = l / columns;
        // Level 23 is column 3 of block 2, which gives x = (3 - 4.5) * 100 = -150 and z = (2 - 2)
        // * 100 = 0.
        const engine::vec3 cell{(static_cast<float>(l % columns) - 4.5f) * rules.cell_spacing, 0,
                                (static_cast<float>(block) - 2.0f) * rules.cell_spacing};
        // Only the lane changes from block to block. Level 23 plays course 3, whose 2.9 m lane
        // shrinks by 2 * 0.1 to 2.7 m.
        m.layouts.push_back(
            {cell, c.heading, c.length, c.lane - rules.narrowing_per_block * static_cast<float>(block), c.barrier});
    }
    // Built after the loop, because the layouts are passed as a span and a later push_back could
    // move them.
    m.levels = build_levels(w, m.layouts, rules.lane, m.looks);
    return m;
}

// The vehicle's origin is at ground level, so the box is shifted up by the gap and half its
// height: 0.1 m clearance and a 1.4 m body give a centre at 0.8 m and a box from 0.1 to 1.5 m.
void add_body_box(engine::scene_object& vehicle, engine::vec3 size, float clearance) {
    vehicle.add_component<engine::box_collider>(size, engine::vec3{0, clearance + size.y * 0.5f, 0});
}

engine::scene_object& make_player_vehicle(engine::world& w, std::string name, const level_layout& first,
                                          engine::vec3 body, float clearance, float hit_sound_seconds) {
    // make_vehicle wants a place to report a sensor; this vehicle has no use for it, so the
    // pointer is dropped.
    engine::scene_object* unused_sensor = nullptr;
    engine::scene_object& vehicle =
        transport_kit::make_vehicle(w, nullptr, std::move(name), first.start, first.heading, unused_sensor);
    vehicle.set_tag("Player");
    add_body_box(vehicle, body, clearance);
    vehicle.add_component<engine::audio_source>().set_clip(
        std::make_shared<engine::audio_clip>("Hit", hit_sound_seconds));
    return vehicle;
}

built_views make_views(engine::world& w) {
    built_views v;
    v.camera = &transport_kit::make_vehicle_camera(w, "CarCamera");
    v.controls = &transport_kit::make_controls_canvas(w, "CarController");
    v.orbit = &make_object(w, nullptr, "camrotate", false);
    return v;
}

// Buttons name the manager's methods as strings, so renaming a method there means changing the
// string here too. The pointers in the result refer to objects that live in the world.
built_ui build_ui(engine::world& w, engine::component& manager, const ui_methods& methods) {
    built_ui u;
    engine::scene_object& canvas = make_object(w, nullptr, "Canvas");
    canvas.add_component<engine::canvas>();
    u.canvas = &canvas;

    u.timer = &make_object(w, &canvas, "Timer", false);
    engine::scene_object& stars = make_object(w, &canvas, "Stars");
    for (int i = 1; i <= star_count; ++i)
        u.stars.emplace_back(transport_kit::make_image(w, &stars, "Star" + std::to_string(i)).object());
    u.pause_button = &make_button(w, &canvas, "PauseButton", manager, "PauseButton").object();
    u.pause_button->set_active(false); // the controller shows it at its first frame
    u.reset_button = &make_button(w, &canvas, "ResetButton", manager, "ResetPosition").object();
    u.hit_effect = &make_object(w, &canvas, "HitEffect", false);
    u.fail_effect = &make_object(w, &canvas, "FailEffect", false);

    u.start_effect = &make_object(w, &canvas, methods.start_effect, methods.start_effect_shown);
    // A start effect that is shown gets a button to dismiss it; one that starts hidden, as in the
    // car-parking scene, is left as a bare object.
    if (methods.start_effect_shown) make_button(w, u.start_effect, "StartEffectButton", manager, "startfalse");

    engine::ui_image& parking_image = transport_kit::make_image(w, &canvas, "ParkingImage", false);
    // Starts hidden and empty, so that it can fill up from nothing.
    parking_image.set_fill_amount(0);
    u.parking_image = &parking_image.object();

    u.pause_panel = &make_object(w, &canvas, "PausePannel", false);
    make_button(w, u.pause_panel, "ResumeButton", manager, "ResumeButton");
    make_button(w, u.pause_panel, "RestartButton", manager, "RestartButton");
    make_button(w, u.pause_panel, "HomeButton", manager, "HomeButton");

    u.complete_panel = &make_object(w, &canvas, "CompletePannel", false);
    // The zeros are placeholders until a level's bonuses are written; the text components are
    // returned for that.
    u.game_bonus = &make_text(w, u.complete_panel, "GameBonus", "0");
    u.time_bonus = &make_text(w, u.complete_panel, "TimeBonus", "0");
    u.total_bonus = &make_text(w, u.complete_panel, "TotalBonus", "0");
    make_button(w, u.complete_panel, "NextButton", manager, "NextLevelButton");
    make_button(w, u.complete_panel, "RestartButton", manager, "RestartButton");
    make_button(w, u.complete_panel, "HomeButton", manager, "HomeButton");

    u.fail_panel = &make_object(w, &canvas, "FailPannel", false);
    make_button(w, u.fail_panel, "RestartButton", manager, "RestartButton");
    make_button(w, u.fail_panel, "HomeButton", manager, "HomeButton");

    u.click_audio = &transport_kit::make_click_audio(w, &canvas, "audio");
    // Last, so that they draw over the rest; the offer panel carries the parking advance.
    u.loading = &transport_kit::make_loading_panel(w, &canvas, "Quality_loading", false, loading_time).object();
    u.mega_offer = &make_object(w, &canvas, "MegaOffer_loading", false);
    make_button(w, u.mega_offer, "MegaOfferButton", manager, methods.advance);
    return u;
}

} // namespace parking_kit
