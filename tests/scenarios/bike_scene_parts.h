#pragma once
// The parts of the built motorbike scene that its tests reach: the controller's and manager's instances, vehicle
// n with its park point, sensor and car controller, and the motorbike camera. Valid while the scene is loaded.
#include <cstddef>

#include "engine/core/scene_object.h"
#include "missions/GameControllerBike.h"
#include "missions/ParkingPointColliderBike.h"
#include "services/car_controller.h"
#include "services/motorbike_camera.h"
#include "shell/UiManagerBike.h"

namespace bike_scene {

inline GameControllerBike& game() { return *GameControllerBike::instance.get(); }
inline UiManagerBike& ui() { return *UiManagerBike::instance.get(); }
inline engine::scene_object& vehicle(int n) { return *game().Mode_02_Vehicles[static_cast<std::size_t>(n)].get(); }
inline engine::scene_object& point(int n) {
    return *game().Mode_02_Vehicle_Parking_Points[static_cast<std::size_t>(n)].get();
}
inline ParkingPointColliderBike& sensor(int n) {
    return *vehicle(n).find_child("Sensor")->get_component<ParkingPointColliderBike>();
}
inline services::car_controller& car(int n) { return *vehicle(n).get_component<services::car_controller>(); }
inline services::motorbike_camera& bike_camera() {
    return *game().Mode_02_Bike_Camara->get_component<services::motorbike_camera>();
}

} // namespace bike_scene
