#pragma once
// The vehicle package's camera: it follows its target, the player vehicle, from behind and above, and can put
// that vehicle back on its wheels (the package's "reset-over-ride").
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/scene_object.h"

namespace services {

class follow_camera : public engine::component_of<follow_camera> {
public:
    // Where the camera sits, in metres behind and above the vehicle.
    float distance = 6;
    float height = 2.5f;

    // With this set (scene data) the camera follows the scene manager's active player vehicle, whichever it is,
    // instead of a target given to it: the package's camera of a scene whose vehicles change hands.
    bool follow_active_vehicle = false;

    // The vehicle followed; null when none was given (or none is active) or it is gone.
    engine::scene_object* player_vehicle() const;
    void set_target(engine::scene_object* vehicle) { target_ = vehicle; }

    // Reset-over-ride: the player vehicle stands upright where it is, facing its current heading, and stops
    // (velocity, spin and the car's own speed); a fallen rider is back on the bike. Nothing without a player
    // vehicle.
    void reset_player_vehicle();

    void on_after_frame() override;

private:
    engine::handle<engine::scene_object> target_;
};

} // namespace services
