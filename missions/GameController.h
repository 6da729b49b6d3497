#pragma once
// Level controller of the first-person play scene "GamePlay", which also hosts the jeep transport mode. This
// part carries the jeep mode: its vehicles, park points and win camera rigs, the vehicle selection that the jeep
// park sensor's hand-over calls, and the pause flag. Every frame it writes the time scale: 1e-27 while paused or
// offline, else 1. The first-person level's own duties (level lists, player spawn, kill counts, main camera) are
// added to this class alongside; nothing here depends on them.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"

class GameController : public engine::component_of<GameController> {
public:
    std::vector<engine::handle<engine::scene_object>> Mode_01_Vehicles;               // jeep vehicles by number
    std::vector<engine::handle<engine::scene_object>> Vehicle_Cam_Rots;               // jeep win camera rig per level
    std::vector<engine::handle<engine::scene_object>> Mode_01_Vehicle_Parking_Points; // per vehicle number
    static engine::handle<GameController> instance;
    bool isGamePaused = false;

    void on_create() override;
    void on_first_frame() override;
    void on_frame() override;

    void SetGamePaused(bool Toggle);
    // The jeep mode's vehicle selection: park point num on, vehicle num on, its child 0 on, the vehicle
    // package's active player vehicle := its car controller, control on.
    void GameController_Select_Vehicle(int num);

    const engine::call_table* calls() const override;
};
