#pragma once
// Mission controller of the quad-bike mode. At its first frame it sets up the level the UI manager read: the
// level root, the level's first vehicle (active player vehicle, its park point on), the driving controls, the
// vehicle camera, and the UI manager's countdown and pause button. Unlike the other transport controllers it has
// no pause flag and does not write the time scale every frame. The park sensors use its vehicle selection and
// arrays; CP opens another app's store page.
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace engine {
class renderer;
}

class GameController_QuardBike : public engine::component_of<GameController_QuardBike> {
public:
    // The store page the CP button opens (a setting of the build).
    static constexpr std::string_view store_page = "market://details?id=com.dunmoor.offroad";

    std::vector<engine::handle<engine::scene_object>> vehicles;        // by vehicle number
    std::vector<engine::handle<engine::scene_object>> rotatingCameras; // win camera rig per level
    std::vector<engine::handle<engine::scene_object>> Levels;          // level root per level
    std::vector<engine::handle<engine::scene_object>> endPositions;    // park point per vehicle number
    engine::handle<engine::scene_object> CarController;                // the driving-controls object
    engine::handle<engine::scene_object> CarCamera;                    // carries the package's follow camera
    engine::handle<engine::renderer> rend;                             // not read
    static engine::handle<GameController_QuardBike> instance;

    void on_create() override;
    void on_first_frame() override;

    void VehicleSelection(int num);
    void LevelCheckForRotation();
    void CP();

    const engine::call_table* calls() const override;
};
