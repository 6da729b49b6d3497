/*
 * Assembles the pieces of a driving scene one at a time: ground, park points, vehicles, panels,
 * camera and driving controls. The builders create an object, attach its components or children
 * and hand it back, mostly switched off, for the caller to show later. Buttons are tied to the
 * manager's methods by name, so renaming such a method means changing its string here too.
 */
#include "content/parts/transport_scene_kit.h"

#include "content/parts/scene_objects.h"
#include "content/parts/transport_physics.h"
#include "content/ui/ui_kit.h"
#include "engine/store/active_store.h"
#include "missions/park_test.h"
#include "services/car_controller.h"
#include "services/driving_buttons.h"
#include "services/follow_camera.h"

namespace transport_kit {

using content::make_object;

namespace {

constexpr int body_children = 7; // children 0..6; child 7 is the marker

} // namespace

engine::scene_object& make_ground(engine::world& w, float half_size) {
    engine::scene_object& ground = w.create_object("Ground");
    // The box is 1 m thick, so a centre at -0.5 puts its top at y = 0; a half_size of 100 gives a
    // ground of 200 by 200 m.
    ground.transform().set_position({0, -0.5f, 0});
    transport_physics::add_box(ground, {half_size * 2, 1, half_size * 2});
    return ground;
}

engine::scene_object& make_park_point(engine::world& w, engine::scene_object* parent, std::string name,
                                      engine::vec3 position, bool active) {
    engine::scene_object& point = make_object(w, parent, std::move(name), active);
    point.set_tag(std::string(park_test::park_point_tag));
    // Lifted by half its height, 0.05 m, the box rests on the given position and its top lies 0.1
    // m above it.
    point.transform().set_position(position + engine::vec3{0, park_point_size.y * 0.5f, 0});
    transport_physics::add_box(point, park_point_size);
    return point;
}

engine::scene_object& make_vehicle(engine::world& w, engine::scene_object* parent, std::string name,
                                   engine::vec3 position, float heading, engine::scene_object*& sensor, bool active) {
    engine::scene_object& vehicle = make_object(w, parent, std::move(name), active);
    vehicle.transform().set_position(position);
    vehicle.transform().set_euler_angles({0, heading, 0});
    vehicle.add_component<services::car_controller>();
    transport_physics::add_vehicle_body(vehicle);
    // The order of creation fixes the child numbers, and other builders reach the body as
    // child(0), so these seven must come first. Only the body starts off; parts 1 to 6 start on.
    for (int i = 0; i < body_children; ++i)
        make_object(w, &vehicle, i == 0 ? "Body" : "Part_" + std::to_string(i), i != 0);
    make_object(w, &vehicle, "Marker");
    // Whatever the caller's pointer held before is replaced by the new child.
    sensor = &make_object(w, &vehicle, "Sensor");
    sensor->transform().set_local_position({0, sensor_height, 0});
    return vehicle;
}

engine::scene_object& make_pause_panel(engine::world& w, engine::scene_object& canvas, std::string name,
                                       engine::component& manager) {
    engine::scene_object& panel = ui_kit::make_object(w, &canvas, std::move(name), false);
    ui_kit::make_button(w, &panel, "ResumeButton", manager, "ResumeButton");
    add_restart_and_home(w, panel, manager);
    return panel;
}

// Shared by the pause panel above and by the completed and failed panels of build_ui, so the same
// two method names serve all three.
void add_restart_and_home(engine::world& w, engine::scene_object& panel, engine::component& manager) {
    ui_kit::make_button(w, &panel, "RestartButton", manager, "RestartButton");
    ui_kit::make_button(w, &panel, "HomeButton", manager, "HomeButton");
}

success_panel make_success_panel(engine::world& w, engine::scene_object& canvas, std::string name,
                                 const bonus_text_names& bonuses, engine::component& manager) {
    success_panel s;
    s.panel = &make_object(w, &canvas, std::move(name), false);
    s.game_bonus = &ui_kit::make_text(w, s.panel, bonuses.game, "0");
    s.time_bonus = &ui_kit::make_text(w, s.panel, bonuses.time, "0");
    s.total_bonus = &ui_kit::make_text(w, s.panel, bonuses.total, "0");
    ui_kit::make_button(w, s.panel, "NextButton", manager, "NextLevelButton");
    return s;
}

engine::scene_object& make_vehicle_camera(engine::world& w, std::string name) {
    // The camera is a root and not a vehicle's child, so it neither inherits a vehicle's movement
    // nor goes off with it.
    engine::scene_object& camera = make_object(w, nullptr, std::move(name), false);
    camera.add_component<services::follow_camera>();
    return camera;
}

engine::scene_object& make_controls_canvas(engine::world& w, std::string name) {
    engine::scene_object& canvas = make_object(w, nullptr, std::move(name), false);
    // The buttons' object is itself active, so switching the canvas on is enough to show it.
    make_object(w, &canvas, "DrivingButtons").add_component<services::driving_buttons>(engine::settings());
    return canvas;
}

} // namespace transport_kit
