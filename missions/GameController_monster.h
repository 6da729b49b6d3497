/*
 * Declares what a monster-truck level needs from its scene: the per-vehicle and per-level lists,
 * the single objects shared by its levels, and the pause state.
 */
#pragma once
// Mission controller of the monster-truck mode (see GameController_formula; the monster truck sets the
// "Simulator" handling preset on every level from 0 to 11).
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace engine {
class renderer;
class ui_text;
} // namespace engine
class substitleManager;

class GameController_monster : public engine::component_of<GameController_monster> {
public:
    std::vector<engine::handle<engine::scene_object>> Mode_03_Vehicles;
    std::vector<engine::handle<engine::scene_object>> Mode_03_Cam_Rotate;
    std::vector<engine::handle<engine::scene_object>> Mode_03_Levels;
    // Indexed by the same number as Mode_03_Vehicles, as VehicleSelection passes both lists with
    // one num.
    std::vector<engine::handle<engine::scene_object>> Mode_03_Park_Positions;
    engine::handle<engine::scene_object> Mode_03_Vehicle_Canvas;
    engine::handle<engine::scene_object> Mode_03_Car_Camera;
    engine::handle<engine::scene_object> Mode_03_City_Water_01;
    engine::handle<engine::scene_object> Mode_03_City_Water_02;
    engine::handle<engine::renderer> rend;
    // Filled in on_create, so code that runs before then must expect an empty handle.
    static engine::handle<GameController_monster> instance;
    std::vector<engine::handle<engine::ui_text>> LevelSubstitles;
    engine::handle<substitleManager> SubstitleManager;
    engine::handle<substitleManager> SubstitleManager02;
    bool isGamePaused = false;

    void on_create() override;
    void on_first_frame() override;
    void on_frame() override;

    void VehicleSelection(int num);
    // Takes its level from the UI manager rather than a parameter, so LevelIndex must be set
    // before the call.
    void LevelCheckForRotation();
    void SetGamePaused(bool Toggle);

    const engine::call_table* calls() const override;
};
