#pragma once
// Scene controller of the motorbike-parking mode. At its first frame it switches on the level the UI manager
// read, puts the motorbike on that level's start marker and hands it to the player (active player vehicle,
// driving controls, vehicle camera, the UI manager's Timer and pause button); unlike the car-parking controller
// it sets no camera target. It has no frame step. CP opens another app's store page.
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace engine {
class renderer;
}

class GameControllerBikeParking : public engine::component_of<GameControllerBikeParking> {
public:
    // The store page the CP button opens (a setting of the build).
    static constexpr std::string_view store_page = "market://details?id=com.dunmoor.bikeparking";

    std::vector<engine::handle<engine::scene_object>> vehicles;      // only entry 0 is used
    std::vector<engine::handle<engine::scene_object>> Levels;        // level root per level (50), off in the scene
    std::vector<engine::handle<engine::scene_object>> Startposition; // start marker per level (50)
    engine::handle<engine::scene_object> CarController;              // the on-screen driving controls
    engine::handle<engine::scene_object> CarCamera;                  // the vehicle camera
    engine::handle<engine::scene_object> camrotate;                  // the orbit camera shown after parking
    engine::handle<engine::renderer> rend;                           // not read
    static engine::handle<GameControllerBikeParking> instance;

    void on_create() override;
    void on_first_frame() override;

    void VehicleSelection(int num);
    // Opens store_page when the device has a network connection, otherwise does nothing.
    void CP();

    const engine::call_table* calls() const override;
};
