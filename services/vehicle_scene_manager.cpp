/*
 * Holds the world's active car through a handle and raises the change event only when a different
 * car is set.
 */
#include "services/vehicle_scene_manager.h"

#include "engine/app/world_service.h"
#include "services/car_controller.h"

namespace services {

vehicle_scene_manager& vehicle_scene_manager::current() { return engine::world_service<vehicle_scene_manager>::get(); }

vehicle_scene_manager* vehicle_scene_manager::existing() {
    return engine::world_service<vehicle_scene_manager>::find();
}

car_controller* vehicle_scene_manager::active_player_vehicle() const { return active_.get(); }

void vehicle_scene_manager::set_active_player_vehicle(car_controller* vehicle) {
    const engine::handle<car_controller> next(vehicle);
    if (next == active_) return;
    // Stored before the event is raised, so a listener asking for the active vehicle already gets
    // the new one.
    active_ = next;
    on_active_vehicle_changed.raise(vehicle);
}

} // namespace services
