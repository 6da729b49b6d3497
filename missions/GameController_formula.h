#pragma once
// Mission controller of the formula-car mode. At its first frame it sets up the level the UI manager read:
// the level root, the level's first vehicle (active player vehicle, its park point on), the driving controls,
// the vehicle camera, a water object, and the UI manager's countdown and pause button. Every frame it writes the
// time scale: 1e-27 while paused or offline, else 1. The park sensors use its vehicle selection and arrays.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace engine {
class renderer;
}
class substitleManager;

class GameController_formula : public engine::component_of<GameController_formula> {
public:
    std::vector<engine::handle<engine::scene_object>> Mode_05_Vehicles;      // by vehicle number
    std::vector<engine::handle<engine::scene_object>> Mode_05_Cam_Rotate;    // win camera rig per level
    std::vector<engine::handle<engine::scene_object>> Mode_05_Levels;        // level root per level
    std::vector<engine::handle<engine::scene_object>> Mode_05_Park_Positons; // park point per vehicle number
    engine::handle<engine::scene_object> Mode_05_Vehicle_Canvas;
    engine::handle<engine::scene_object> Mode_05_Vehicle_Camera;
    engine::handle<engine::scene_object> Mode_05_City_Water_01; // level 3
    engine::handle<engine::scene_object> Mode_05_City_Water_02; // every other level
    engine::handle<engine::renderer> rend;
    static engine::handle<GameController_formula> instance;
    engine::handle<substitleManager> SubstitleManager;
    engine::handle<substitleManager> SubstitleManager02;
    bool isGamePaused = false;

    void on_create() override;
    void on_first_frame() override;
    void on_frame() override;

    void VehicleSelection(int num);
    void LevelCheckForRotation();
    void SetGamePaused(bool Toggle);

    const engine::call_table* calls() const override;
};
