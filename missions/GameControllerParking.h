#pragma once
// Scene controller of the car-parking mode. At its first frame it switches on the level the UI manager read, puts
// the car on that level's start marker and hands it to the player (active player vehicle, driving controls,
// vehicle camera pointed at it, the UI manager's Timer and pause button). It has no frame step, so the time
// scale the UI manager writes holds. The parking trigger and the UI manager reach its fields through instance.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace engine {
class renderer;
}

class GameControllerParking : public engine::component_of<GameControllerParking> {
public:
    std::vector<engine::handle<engine::scene_object>> vehicles;      // only entry 0 is used
    std::vector<engine::handle<engine::scene_object>> Levels;        // level root per level (50), off in the scene
    std::vector<engine::handle<engine::scene_object>> Startposition; // start marker per level (50)
    engine::handle<engine::scene_object> CarController;              // the on-screen driving controls
    engine::handle<engine::scene_object> CarCamera;                  // the vehicle camera
    engine::handle<engine::scene_object> camrotate;                  // the orbit camera shown after parking
    engine::handle<engine::renderer> rend;                           // not read
    static engine::handle<GameControllerParking> instance;

    void on_create() override;
    void on_first_frame() override;

    void VehicleSelection(int num);

    const engine::call_table* calls() const override;
};
