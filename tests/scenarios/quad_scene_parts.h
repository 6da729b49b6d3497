#pragma once
// The parts of the built quad-bike scene that its tests reach: the controller's and manager's instances and quad
// bike n with its park point, sensor and car controller. Valid while the scene is loaded.
#include <cstddef>

#include "engine/core/scene_object.h"
#include "missions/GameController_QuardBike.h"
#include "missions/ParkingPointCollider_QuardBike.h"
#include "services/car_controller.h"
#include "shell/UiManager_QuardBike.h"

namespace quad_scene {

inline GameController_QuardBike& game() { return *GameController_QuardBike::instance.get(); }
inline UiManager_QuardBike& ui() { return *UiManager_QuardBike::instance.get(); }
inline engine::scene_object& vehicle(int n) { return *game().vehicles[static_cast<std::size_t>(n)].get(); }
inline engine::scene_object& point(int n) { return *game().endPositions[static_cast<std::size_t>(n)].get(); }
inline ParkingPointCollider_QuardBike& sensor(int n) {
    return *vehicle(n).find_child("Sensor")->get_component<ParkingPointCollider_QuardBike>();
}
inline services::car_controller& car(int n) { return *vehicle(n).get_component<services::car_controller>(); }

} // namespace quad_scene
