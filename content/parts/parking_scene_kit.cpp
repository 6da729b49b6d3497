/*
 * Builds the parking scenes: a grid of courses with their fences, obstacles and bays, the player's
 * vehicle, the camera and controls, and the UI. build_map gives each course a frame, and a
 * level_builder places that course's pieces through it, so course data stays in its own local
 * metres. The results come back as structs of handles and pointers to the objects made in the
 * world. UI buttons reach the manager by method names given as text, so the manager passed to
 * build_ui has to offer those methods.
 */
#include "content/parts/parking_scene_kit.h"

#include <cmath>

#include "content/glue/sliding_barrier.h"
#include "content/parts/scene_objects.h"
#include "content/parts/transport_physics.h"
#include "content/parts/transport_scene_kit.h"
#include "content/ui/ui_kit.h"
#include "engine/anim/animator.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/math/scalar.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"
#include "missions/park_test.h"
#include "shell/SceneLoader.h"

namespace parking_kit {

namespace {

using content::make_object;
using content::numbered;

constexpr float loading_time = 3; // seconds: the panel covers the 3 s before a restart, home or next
constexpr int columns = 10;
// The grid's middle cell (in cells) lies on the origin.
constexpr float mid_column = static_cast<float>(columns - 1) * 0.5f;
// Rounds up to whole rows first: 45 levels would give (45 + 9) / 10 = 5 rows, whose middle is row
// 2. The integer division has to come before the 0.5.
constexpr float mid_row = static_cast<float>((static_cast<int>(level_count) + columns - 1) / columns - 1) * 0.5f;
constexpr float ground_half_size = 600; // metres: past the grid's edge cells
constexpr int star_count = 3;
constexpr const char* barrier_state = "Swing";
constexpr float block_height = 1.0f;               // metres: walls and the fence
constexpr float block_thickness = 0.6f;            // metres
constexpr engine::vec3 barrier_bar{0, 1.2f, 0.3f}; // a barrier's height and thickness; its length is the piece's
// With the rest below, one round trip takes 2 + 4 + 2 + 4 = 12 s.
constexpr float slide_seconds = 2;                 // a sliding barrier's move, one way
constexpr float slide_rest = 4;                    // and its rest at each end

std::shared_ptr<engine::material> make_material(std::string name, engine::colour c) {
    auto m = std::make_shared<engine::material>(std::move(name));
    m->set_main_colour(c);
    return m;
}

// Headings are degrees clockwise seen from above: 0 points along +z and 90 along +x.
engine::vec3 forward_of(float heading) {
    const float r = heading * engine::mathf::deg2rad;
    return {std::sin(r), 0, std::cos(r)};
}

engine::vec3 right_of(float heading) {
    const float r = heading * engine::mathf::deg2rad;
    return {std::cos(r), 0, -std::sin(r)};
}

void place(engine::scene_object& o, engine::vec3 position, float heading) {
    o.transform().set_position(position);
    o.transform().set_euler_angles({0, heading, 0});
}

// A course's frame in the world: its start marker's place and heading, and the scale of its metres.
struct frame {
    engine::vec3 origin;
    float heading;
    float scale;
    // Course x runs to the start's right and z ahead of it. With heading 90, scale 1 and the
    // origin at zero, at(2, 5) is (5, 0, -2).
    engine::vec3 at(float x, float z) const {
        return origin + right_of(heading) * (x * scale) + forward_of(heading) * (z * scale);
    }
};

// One level's objects, numbered as they are made.
class level_builder {
public:
    // Keeps references to the world, root, sizes and looks, so they must outlive the builder; the
    // frame is copied.
    level_builder(engine::world& w, engine::scene_object& root, const frame& f, const course_rules& sizes,
                  const obstacle_looks& looks)
        : w_(w), root_(root), f_(f), sizes_(sizes), looks_(looks) {}

    void cone(engine::vec3 ground, float heading) {
        engine::scene_object& c = make_object(w_, &root_, numbered("Cone", cones_++));
        c.set_tag("Hurdles");
        place(c, ground + engine::vec3{0, cone_size.y * 0.5f, 0}, heading);
        transport_physics::add_box(c, cone_size);
        c.add_component<engine::mesh_renderer>().set_shared_materials(looks_.cone);
    }

    // A block wall along the ground from a to b (world points).
    void wall(engine::vec3 a, engine::vec3 b, std::string name) {
        engine::vec3 d = b - a;
        d.y = 0;
        const float length = d.length();
        // Skips stretches under 0.1 m, such as the leftover beside a gap that ends at the fence.
        if (length < 0.1f) return;
        engine::scene_object& o = make_object(w_, &root_, std::move(name));
        o.set_tag("Hurdles");
        // atan2 gives the heading of local z, and 90 less lays local x along the wall: a wall
        // running along +x gets 90 - 90 = 0.
        const float heading = std::atan2(d.x, d.z) * engine::mathf::rad2deg - 90; // local x along the wall
        place(o, (a + b) * 0.5f + engine::vec3{0, block_height * 0.5f, 0}, heading);
        transport_physics::add_box(o, {length, block_height, block_thickness});
        o.add_component<engine::mesh_renderer>().set_shared_materials(looks_.wall);
    }

    void numbered_wall(engine::vec3 a, engine::vec3 b) { wall(a, b, numbered("Wall", walls_++)); }

    void fence(const parking_kit::fence& b) {
        // behind is a distance back from the start, hence the minus. Neighbouring sides share
        // corner points, so the four walls close the rectangle.
        const engine::vec3 bl = f_.at(-b.half_width, -b.behind), br = f_.at(b.half_width, -b.behind);
        const engine::vec3 fl = f_.at(-b.half_width, b.ahead), fr = f_.at(b.half_width, b.ahead);
        wall(bl, br, "Fence_Back");
        wall(br, fr, "Fence_Right");
        wall(fr, fl, "Fence_Front");
        wall(fl, bl, "Fence_Left");
    }

    // The finish trigger and its bay: cone pairs across the bay from the lane before the spot to its far end, and
    // a back row behind it.
    engine::scene_object& spot(const course& c) {
        const float heading = f_.heading + c.spot_heading;
        // The frame scales the spot's place, but the bay's own sizes below are used as they are,
        // in world metres.
        const engine::vec3 centre = f_.at(c.spot_x, c.spot_z);
        const engine::vec3 ahead = forward_of(heading), side = right_of(heading);
        engine::scene_object& spot = make_object(w_, &root_, "ParkingSpot");
        spot.set_tag(std::string(park_test::park_point_tag)); // the park test and the built-in driver look for it
        place(spot, centre + engine::vec3{0, sizes_.spot_size.y * 0.5f, 0}, heading);
        spot.add_component<engine::box_collider>(sizes_.spot_size).set_trigger(true);
        const float half_depth = sizes_.spot_size.z * 0.5f;
        // Half a cone is added so that bay_room is the clear space on each side: with a 2 m
        // vehicle, 0.5 m of room and 0.4 m cones, across is 1.7 and 3 m stay open between the
        // cones.
        const float across = sizes_.vehicle_width * 0.5f + sizes_.bay_room + cone_size.x * 0.5f;
        // The small margin keeps the last pair when rounding pushes s just past the far end.
        // cone_spacing must be above 0 or the loop never ends. A depth of 6, an entry of 2 and a
        // spacing of 1 give s from -5 to 3, nine pairs.
        for (float s = -half_depth - sizes_.bay_entry; s <= half_depth + 1e-3f; s += sizes_.cone_spacing)
            for (float sign : {-1.0f, 1.0f}) cone(centre + ahead * s + side * (sign * across), heading);
        const engine::vec3 back = centre + ahead * (half_depth + sizes_.cone_spacing * 0.5f);
        for (float k : {-0.5f, 0.0f, 0.5f}) cone(back + side * (k * across), heading);
        return spot;
    }

    // Turns one piece of course data into objects. length depends on the kind: for walls and
    // barriers it is their length in course metres, for a gap it is the room left beyond the
    // vehicle's width in world metres.
    void add(const piece& p, const parking_kit::fence& b) {
        const float heading = f_.heading + p.heading;
        const engine::vec3 along = right_of(heading);
        const engine::vec3 centre = f_.at(p.x, p.z);
        const float half = p.length * f_.scale * 0.5f;
        switch (p.kind) {
        case piece_kind::none:
            return;
        case piece_kind::wall:
            numbered_wall(centre - along * half, centre + along * half);
            return;
        case piece_kind::gap: {
            // at() multiplies by the scale, so the opening is divided by it first and keeps its
            // real width: a 2 m vehicle, 1 m of room and scale 2 give 0.75, which comes out as 1.5
            // m to each side.
            const float open = (sizes_.vehicle_width + p.length) * 0.5f / f_.scale; // in course metres
            numbered_wall(f_.at(-b.half_width, p.z), f_.at(p.x - open, p.z));
            numbered_wall(f_.at(p.x + open, p.z), f_.at(b.half_width, p.z));
            return;
        }
        case piece_kind::barrier:
        case piece_kind::slide: {
            engine::scene_object& o =
                make_object(w_, &root_, barriers_ == 0 ? std::string("Barrier") : numbered("Barrier", barriers_));
            ++barriers_;
            o.set_tag("barrier");
            place(o, centre + engine::vec3{0, barrier_bar.y * 0.5f, 0}, heading);
            // A trigger reports the touch without pushing the vehicle back.
            o.add_component<engine::box_collider>(engine::vec3{p.length * f_.scale, barrier_bar.y, barrier_bar.z})
                .set_trigger(true);
            o.add_component<engine::mesh_renderer>().set_shared_materials(looks_.barrier);
            o.add_component<engine::animator>().set_current_state(0, barrier_state);
            if (p.kind != piece_kind::slide) return;
            // Kinematic, so gravity and collisions do not move the bar and its place is left to
            // the mover.
            o.add_component<engine::rigid_body>().set_kinematic(true);
            auto& mover = o.add_component<sliding_barrier>();
            // Travel runs along the bar's own length; a negative value slides it the other way.
            mover.travel = along * (p.travel * f_.scale);
            mover.move_seconds = slide_seconds;
            mover.rest_seconds = slide_rest;
            return;
        }
        }
    }

private:
    engine::world& w_;
    engine::scene_object& root_;
    frame f_;
    const course_rules& sizes_;
    const obstacle_looks& looks_;
    int cones_ = 0, walls_ = 0, barriers_ = 0;
};

} // namespace

// Called once per map: the pieces share these materials, so changing one changes every piece that
// wears it. The warning set is put on none of them here; it goes back to the caller in built_map.
obstacle_looks make_looks() {
    obstacle_looks looks;
    looks.cone = {make_material("Cone_Orange", {1, 0.45f, 0, 1}), make_material("Cone_Stripe", {1, 1, 1, 1})};
    looks.wall = {make_material("Concrete", {0.6f, 0.6f, 0.6f, 1})};
    looks.barrier = {make_material("Barrier_Red", {0.8f, 0.1f, 0.1f, 1}), make_material("Barrier_White", {1, 1, 1, 1})};
    looks.warning = {make_material("Warning_Red", {1, 0, 0, 1}), make_material("Warning_Glow", {1, 0.2f, 0.2f, 1})};
    return looks;
}

built_map build_map(engine::world& w, const map_rules& rules) {
    built_map m;
    transport_kit::make_ground(w, ground_half_size);
    m.looks = make_looks();
    engine::scene_object& level_holder = make_object(w, nullptr, "Levels");
    engine::scene_object& start_holder = make_object(w, nullptr, "StartPositions");
    for (std::size_t l = 0; l < level_count; ++l) {
        const course& c = rules.courses[l];
        const int i = static_cast<int>(l);
        // Levels fill the grid row by row, and each faces a quarter turn on from the last. Index
        // 23 with 100 m spacing is in column 3, so x = (3 - 4.5) * 100 = -150, and its heading is
        // 90 * 3 = 270.
        const frame f{{(static_cast<float>(i % columns) - mid_column) * rules.cell_spacing, 0,
                       (static_cast<float>(i / columns) - mid_row) * rules.cell_spacing},
                      static_cast<float>(90 * (i % 4)),
                      rules.sizes.scale};
        // Level roots start switched off, while the start markers hang from a holder of their own
        // and so do not go off with them.
        engine::scene_object& root = make_object(w, &level_holder, numbered("Level", l), false);
        level_builder b(w, root, f, rules.sizes, m.looks);
        b.fence(c.bounds);
        m.levels.spots.push_back(&b.spot(c));
        for (const piece& p : c.pieces) b.add(p, c.bounds);
        engine::scene_object& marker = make_object(w, &start_holder, numbered("StartPosition", l));
        place(marker, f.origin, f.heading);
        // These lists, spots and starts are filled in step: entry l of each belongs to the same
        // level.
        m.levels.levels.emplace_back(root);
        m.levels.start_positions.emplace_back(marker);
        m.starts.push_back({f.origin, f.heading});
    }
    return m;
}

void add_body_box(engine::scene_object& vehicle, engine::vec3 size, float clearance) {
    transport_physics::add_body_box(vehicle, size, clearance);
}

engine::scene_object& make_player_vehicle(engine::world& w, std::string name, const start_pose& first,
                                          engine::vec3 body, float clearance, float hit_sound_seconds) {
    engine::scene_object* unused_sensor = nullptr;
    engine::scene_object& vehicle =
        transport_kit::make_vehicle(w, nullptr, std::move(name), first.position, first.heading, unused_sensor);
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

built_ui build_ui(engine::world& w, engine::component& manager, const ui_methods& methods) {
    using ui_kit::make_button;
    using ui_kit::make_object;
    using ui_kit::make_text;
    built_ui u;
    engine::scene_object& canvas = make_object(w, nullptr, "Canvas");
    canvas.add_component<engine::canvas>();
    u.canvas = &canvas;

    u.timer = &make_object(w, &canvas, "Timer", false);
    engine::scene_object& stars = make_object(w, &canvas, "Stars");
    // Names count from 1 and the list from 0, so stars[0] is Star1.
    for (int i = 1; i <= star_count; ++i)
        u.stars.emplace_back(ui_kit::make_image(w, &stars, "Star" + std::to_string(i)).object());
    u.pause_button = &make_button(w, &canvas, "PauseButton", manager, "PauseButton").object();
    u.pause_button->set_active(false); // the controller shows it at its first frame
    u.reset_button = &make_button(w, &canvas, "ResetButton", manager, "ResetPosition").object();
    u.hit_effect = &make_object(w, &canvas, "HitEffect", false);
    u.fail_effect = &make_object(w, &canvas, "FailEffect", false);

    u.start_effect = &make_object(w, &canvas, methods.start_effect, methods.start_effect_shown);
    // A start effect that begins hidden gets no button, so nothing on it calls startfalse.
    if (methods.start_effect_shown) make_button(w, u.start_effect, "StartEffectButton", manager, "startfalse");

    engine::ui_image& parking_image = ui_kit::make_image(w, &canvas, "ParkingImage", false);
    parking_image.set_fill_amount(0);
    u.parking_image = &parking_image.object();

    u.pause_panel = &transport_kit::make_pause_panel(w, canvas, "PausePannel", manager);

    const transport_kit::success_panel done = transport_kit::make_success_panel(
        w, canvas, std::string(results.success), {"GameBonus", "TimeBonus", "TotalBonus"}, manager);
    u.complete_panel = done.panel;
    u.game_bonus = done.game_bonus;
    u.time_bonus = done.time_bonus;
    u.total_bonus = done.total_bonus;
    transport_kit::add_restart_and_home(w, *u.complete_panel, manager);

    u.fail_panel = &make_object(w, &canvas, std::string(results.failed), false);
    transport_kit::add_restart_and_home(w, *u.fail_panel, manager);

    u.click_audio = &ui_kit::make_click_audio(w, &canvas, "audio");
    // Last, so that they draw over the rest; the offer panel carries the parking advance.
    u.loading = &ui_kit::make_loading_panel(w, &canvas, "Quality_loading", false, loading_time).object();
    u.mega_offer = &make_object(w, &canvas, "MegaOffer_loading", false);
    // The caller names the method this button calls, so different managers can advance in their
    // own way.
    make_button(w, u.mega_offer, "MegaOfferButton", manager, methods.advance);
    return u;
}

} // namespace parking_kit
