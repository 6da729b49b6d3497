#pragma once
// The vehicle package's scene manager: one per world (it lives as long as the world, so across scene loads).
// It names the active player vehicle, the one car the on-screen controls drive.
#include "engine/core/callback_list.h"
#include "engine/core/handle.h"

namespace services {

class car_controller;

class vehicle_scene_manager {
public:
    vehicle_scene_manager() = default;
    vehicle_scene_manager(const vehicle_scene_manager&) = delete;
    vehicle_scene_manager& operator=(const vehicle_scene_manager&) = delete;

    // The current world's manager, made on first use.
    static vehicle_scene_manager& current();
    // The current world's manager when it exists, else null.
    static vehicle_scene_manager* existing();

    // Null when no vehicle is active or the active one is gone.
    car_controller* active_player_vehicle() const;
    // Null empties it. A change is reported to on_active_vehicle_changed (the new vehicle, or null; valid for the
    // call); setting the vehicle that is already active reports nothing.
    void set_active_player_vehicle(car_controller* vehicle);

    engine::callback_list<car_controller*> on_active_vehicle_changed;

private:
    engine::handle<car_controller> active_;
};

} // namespace services
