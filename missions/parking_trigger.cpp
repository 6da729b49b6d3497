/*
 * Provides the small scene steps of a finish sensor: finding objects, switching them, freezing the
 * vehicle and moving to the orbit camera. Most steps report a missing object through one shared
 * log helper and then carry on, so one gap in the scene does not stop the others.
 */
#include "missions/parking_trigger.h"

#include <string>

#include "engine/app/log.h"
#include "engine/physics/rigid_body.h"
#include "engine/ui/ui_image.h"

namespace parking_trigger {

namespace {
void missing(std::string_view what) { engine::log::warning("parking trigger: missing " + std::string(what)); }
} // namespace

// The path {1, 0} leads to the root's second child and then to that child's first child. An empty
// path gives the root itself. A gap ends the walk early and is logged once, under the name of the
// whole path.
engine::scene_object* child_path(engine::scene_object* root, std::initializer_list<std::size_t> path,
                                 std::string_view what) {
    engine::scene_object* o = root;
    for (std::size_t i : path) {
        if (o == nullptr) break;
        o = o->child(i);
    }
    if (o == nullptr) missing(what);
    return o;
}

void hide(engine::scene_object* o, std::string_view what) {
    if (o != nullptr)
        o->set_active(false);
    else
        missing(what);
}

void show(const engine::handle<engine::scene_object>& o, bool on, std::string_view what) {
    if (engine::scene_object* p = o.get())
        p->set_active(on);
    else
        missing(what);
}

engine::scene_object* first_vehicle(const std::vector<engine::handle<engine::scene_object>>& vehicles) {
    engine::scene_object* v = vehicles.empty() ? nullptr : vehicles.front().get();
    if (v == nullptr) missing("vehicle 0");
    return v;
}

void freeze(engine::scene_object* vehicle) {
    auto* body = vehicle != nullptr ? vehicle->get_component<engine::rigid_body>() : nullptr;
    if (body != nullptr)
        body->set_kinematic(true);
    else
        missing("rigid body of vehicle 0");
}

void to_orbit_camera(const engine::handle<engine::scene_object>& camrotate,
                     const engine::handle<engine::scene_object>& car_camera,
                     const engine::handle<engine::scene_object>& controls) {
    show(camrotate, true, "camrotate");
    show(car_camera, false, "CarCamera");
    show(controls, false, "CarController");
}

void grow_fill(const engine::handle<engine::scene_object>& parking_image) {
    engine::scene_object* o = parking_image.get();
    // Returns without a log line, as this runs every frame and a hidden image is a normal state.
    if (o == nullptr || !o->active_in_hierarchy()) return;
    // From empty, 0.005 per frame takes 200 frames to fill: about 3.3 s at 60 frames per second,
    // twice that at 30.
    if (auto* image = o->get_component<engine::ui_image>())
        image->set_fill_amount(image->fill_amount() + fill_per_frame);
}

} // namespace parking_trigger
