/*
 * Switches on the scene objects a car transport level needs and hands its vehicle to the player.
 * set_up_level turns a level number into a table row, then select_vehicle and entry turn the row's
 * vehicle number into objects. A null from either travels back up and ends the set-up, while a
 * single missing object is logged by switch_on and passed over. No state is kept between calls and
 * nothing is switched off here, so whatever was on before stays on.
 */
#include "missions/transport_setup.h"

#include <string>

#include "engine/app/application.h"
#include "engine/app/log.h"
#include "engine/app/network_reachability.h"
#include "engine/core/world.h"
#include "missions/transport_levels.h"
#include "services/car_controller.h"
#include "services/follow_camera.h"
#include "services/vehicle_scene_manager.h"

namespace transport_setup {

namespace {

void switch_on(const engine::handle<engine::scene_object>& o, std::string_view what, std::string_view owner) {
    if (engine::scene_object* p = o.get())
        p->set_active(true);
    else
        engine::log::warning(std::string(owner) + ": missing " + std::string(what));
}

} // namespace

engine::scene_object* entry(const object_list& list, int index, std::string_view what) {
    if (index < 0 || static_cast<std::size_t>(index) >= list.size()) {
        engine::log::warning(std::string(what) + ": no entry " + std::to_string(index));
        return nullptr;
    }
    engine::scene_object* o = list[static_cast<std::size_t>(index)].get();
    if (o == nullptr) engine::log::warning(std::string(what) + ": entry " + std::to_string(index) + " is empty");
    return o;
}

// Stops at the first gap without undoing earlier steps: a missing vehicle leaves its park point
// on, and a vehicle without a child 0 stays on too, but the active player vehicle is then
// unchanged.
engine::scene_object* select_vehicle(const object_list& vehicles, const object_list& park_points, int num,
                                     std::string_view owner) {
    const std::string who(owner);
    engine::scene_object* point = entry(park_points, num, who + " park points");
    if (point == nullptr) return nullptr;
    point->set_active(true);
    engine::scene_object* vehicle = entry(vehicles, num, who + " vehicles");
    if (vehicle == nullptr) return nullptr;
    vehicle->set_active(true);
    engine::scene_object* first_child = vehicle->child(0);
    if (first_child == nullptr) {
        engine::log::warning(who + ": vehicle " + std::to_string(num) + " has no child 0");
        return nullptr;
    }
    first_child->set_active(true);
    auto* car = vehicle->get_component<services::car_controller>();
    // Told even when car is null, so a vehicle without a controller clears the active player
    // vehicle instead of leaving the previous one in place.
    services::vehicle_scene_manager::current().set_active_player_vehicle(car);
    // The controller reads input only when it is the active player vehicle and this flag is set,
    // so both calls are needed.
    if (car != nullptr) car->set_can_control(true);
    return vehicle;
}

void show_level(const object_list& levels, int level, const engine::handle<engine::scene_object>& countdown,
                std::string_view owner) {
    // Levels outside the table end here silently, before entry could log them.
    if (!transport_levels::has_row(level)) return;
    if (engine::scene_object* root = entry(levels, level, std::string(owner) + " levels")) root->set_active(true);
    if (level == 0) switch_on(countdown, "countdown object", owner);
}

bool set_up_level(const level_rig& rig, int level, std::string_view owner) {
    if (!transport_levels::has_row(level)) return false;
    const auto row = static_cast<std::size_t>(level);
    switch_on(transport_levels::water_of(level) == transport_levels::water::city_water_01 ? rig.water_01 : rig.water_02,
              "water object", owner);
    // Level 3 reads first_vehicle[3], which is 5, so park point 5 and vehicle 5 come on. The water
    // is already on at this point and stays on if the selection fails.
    engine::scene_object* vehicle =
        select_vehicle(rig.vehicles, rig.park_points, transport_levels::first_vehicle[row], owner);
    if (vehicle == nullptr) return false; // the scene lacks an entry the table names: the set-up stops here
    switch_on(rig.vehicle_camera, "vehicle camera", owner);
    switch_on(rig.controls, "driving controls", owner);
    switch_on(rig.countdown, "countdown object", owner);
    switch_on(rig.pause_button, "pause button", owner);
    // Read again because switch_on only logs an empty handle; the null must not reach
    // get_component.
    engine::scene_object* camera_holder = rig.vehicle_camera.get();
    auto* camera = camera_holder != nullptr ? camera_holder->get_component<services::follow_camera>() : nullptr;
    if (camera != nullptr)
        camera->set_target(vehicle);
    else
        engine::log::warning(std::string(owner) + ": no follow camera on the vehicle camera");
    return true;
}

void write_time_scale(bool paused) {
    const bool offline = !engine::network_reachability::current().reachable();
    // The condition groups as (paused or offline), so either one alone slows time, and it returns
    // to 1 on the first call with neither.
    engine::the_world().set_time_scale(paused || offline ? paused_time_scale : 1.0f);
}

void keep_screen_on() { engine::application::current().set_sleep_timeout(engine::application::never_sleep); }

} // namespace transport_setup
