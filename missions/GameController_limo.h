/*
 * Keeps the scene objects a limousine level is put together from, with the flag that decides
 * whether its time runs.
 */
#pragma once
// Mission controller of the limousine mode (see GameController_formula for the family).
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace engine {
class renderer;
class ui_text;
} // namespace engine
class substitleManager;

class GameController_limo : public engine::component_of<GameController_limo> {
public:
    // Passed together with Mode_03_Park_Points and a single vehicle number, so the two lists must
    // keep the same order.
    std::vector<engine::handle<engine::scene_object>> Mode_03_Vehicles;
    std::vector<engine::handle<engine::scene_object>> Mode_03_Rotate_Cam;
    std::vector<engine::handle<engine::scene_object>> Mode_03_Levels;
    std::vector<engine::handle<engine::scene_object>> Mode_03_Park_Points;
    engine::handle<engine::scene_object> Mode_03_Vehicle_Canvas;
    engine::handle<engine::scene_object> Mode_03_vehicle_Camera;
    engine::handle<engine::scene_object> Mode_03_City_Water_01;
    engine::handle<engine::scene_object> Mode_03_City_Water_02;
    engine::handle<engine::renderer> rend;
    // Points to the controller created last, since on_create overwrites it without a check.
    static engine::handle<GameController_limo> instance;
    std::vector<engine::handle<engine::ui_text>> LevelSubstitles;
    engine::handle<substitleManager> SubstitleManager;
    engine::handle<substitleManager> SubstitleManager02;
    // Read once per frame by on_frame; setting it does not change the time scale by itself until
    // that next write.
    bool isGamePaused = false;

    void on_create() override;
    void on_first_frame() override;
    void on_frame() override;

    void Mode_03_Set_Vehicles(int num);
    void Mode_03_Check_Level_Camera_Rotat();
    void SetGamePaused(bool Toggle);

    const engine::call_table* calls() const override;
};
