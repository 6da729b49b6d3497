/*
 * Brings a parking level to its playable state: level root, vehicle at its start marker, camera
 * and on-screen controls. set_up_level places vehicle 0 and then hands it to select_vehicle, which
 * switches it on and makes it the active player vehicle. Missing objects are logged and skipped,
 * so the remaining steps still run.
 */
#include "missions/parking_setup.h"

#include <string>

#include "engine/app/log.h"
#include "engine/core/world.h"
#include "missions/transport_setup.h"
#include "services/car_controller.h"
#include "services/follow_camera.h"
#include "services/vehicle_scene_manager.h"

namespace parking_setup {

namespace {

void switch_on(const engine::handle<engine::scene_object>& o, std::string_view what, std::string_view owner) {
    if (engine::scene_object* p = o.get())
        p->set_active(true);
    else
        engine::log::warning(std::string(owner) + ": missing " + std::string(what));
}

// Levels 0 and 49 pass; -1 and 50 do not.
bool playable(int level) { return level >= 0 && level < level_count; }

} // namespace

void set_up_level(const level_rig& rig, int level, bool point_camera, std::string_view owner) {
    const std::string who(owner);
    transport_setup::keep_screen_on();
    if (playable(level)) {
        if (engine::scene_object* root = transport_setup::entry(rig.levels, level, who + " Levels"))
            root->set_active(true);
        if (level == 0) switch_on(rig.timer, "Timer", owner);
    } else {
        engine::log::warning(who + ": level " + std::to_string(level) + " outside 0.." +
                             std::to_string(level_count - 1) + ", nothing to play");
        // The pause button still shows, so that the pause panel's home button leads out of the empty level.
        switch_on(rig.pause, "Pause", owner);
    }
    // Set before the early return below, so a time scale left by an earlier pause does not carry
    // over, even into a level that cannot be played.
    engine::the_world().set_time_scale(1);
    engine::scene_object* vehicle = transport_setup::entry(rig.vehicles, 0, who + " vehicles");
    if (engine::scene_object* marker = transport_setup::entry(rig.start_positions, level, who + " Startposition")) {
        // The vehicle is moved before select_vehicle switches it on and gives it control, so
        // driving starts from the marker.
        if (vehicle != nullptr) {
            vehicle->transform().set_position(marker->transform().position());
            vehicle->transform().set_rotation(marker->transform().rotation());
        }
    }
    // The pause button is already on for such a level; vehicle, camera and controls are left as
    // they are.
    if (!playable(level)) return;
    select_vehicle(rig.vehicles, 0, owner);
    switch_on(rig.car_camera, "CarCamera", owner);
    switch_on(rig.controls, "CarController", owner);
    switch_on(rig.timer, "Timer", owner);
    switch_on(rig.pause, "Pause", owner);
    if (!point_camera) return;
    engine::scene_object* holder = rig.car_camera.get();
    auto* camera = holder != nullptr ? holder->get_component<services::follow_camera>() : nullptr;
    if (camera != nullptr)
        camera->set_target(vehicle);
    else
        engine::log::warning(who + ": no follow camera on CarCamera");
}

void select_vehicle(const object_list& vehicles, int num, std::string_view owner) {
    engine::scene_object* vehicle = transport_setup::entry(vehicles, num, std::string(owner) + " vehicles");
    // Without a vehicle the previous active player vehicle stays registered.
    if (vehicle == nullptr) return;
    vehicle->set_active(true);
    if (engine::scene_object* first = vehicle->child(0))
        first->set_active(true);
    else
        engine::log::warning(std::string(owner) + ": vehicle " + std::to_string(num) + " has no first child");
    auto* car = vehicle->get_component<services::car_controller>();
    // Passed on even when null, so a vehicle without a car controller clears the active player
    // vehicle instead of leaving the old one.
    services::vehicle_scene_manager::current().set_active_player_vehicle(car);
    if (car != nullptr) car->set_can_control(true);
}

} // namespace parking_setup
