#pragma once
// Level controller of the first-person play scene "GamePlay", which also hosts the jeep transport mode, and the
// scene's shared registry (player, camera, kill counts, enemy-in-front flag, pause flag, level lists, theme event).
//
// Creation spawns the chosen player template at a random start; activation applies the mode's ground and sky;
// the first frame switches on the one level object of the current mode and level (its LevelManager's activation
// runs inside that call, before any countdown frame). Every frame it writes the kill text and the time scale:
// 1e-27 while paused or offline, else 1.
//
// Stored values used as indices are range-checked: a gun ("PP_CurrentPlayer") outside the templates, or a ground
// or sky outside the material lists, falls back to entry 0 with a log line; a stored level below 0 or beyond the
// mode's list is reset to 0. A stored mode without a level row is, at creation, stored as mode 0 with a log line,
// so the level, its keys, its look and its events all are mode 0's (a controller without rows leaves it: it
// switches no level on and logs).
#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/event_list.h"
#include "engine/core/handle.h"

namespace engine {
class camera;
class material;
class renderer;
} // namespace engine
class substitleManager;

class GameController : public engine::component_of<GameController> {
public:
    using object_list = std::vector<engine::handle<engine::scene_object>>;

    // One row per first-person mode, index = "PP_CurrentMode".
    struct LevelsData {
        std::string ModeName;   // for the designer
        object_list GameLevels; // the mode's level objects, index = level
    };

    object_list Mode_01_Vehicles; // jeep vehicles by number
    object_list Vehicle_Cam_Rots; // jeep win camera rig per level
    std::vector<LevelsData> GameLevels;
    object_list Mode_01_Vehicle_Parking_Points;        // per jeep vehicle number
    engine::handle<engine::transform> PlayerTransform; // the spawned player
    static engine::handle<GameController> instance;
    bool isGamePaused = false;
    std::vector<std::string> LevelSubstitles; // not read
    // The two typewriters the cut-scenes fill: subtitle and objective.
    engine::handle<substitleManager> SubstitleManager;
    engine::handle<substitleManager> SubstitleManager02;
    engine::handle<engine::camera> MainCamera; // the player's camera
    int TotalKills = 0;                        // kill target: every enemy adds 1 when it starts
    int CurrentKills = 0;                      // kills so far
    bool EnemyFront = false;
    engine::handle<engine::renderer> GroundMesh;
    std::vector<std::shared_ptr<engine::material>> GroundMaterials; // per mode
    std::vector<std::shared_ptr<engine::material>> SkyBoxes;        // per mode
    object_list Playerprefabs;                                      // player templates, index = "PP_CurrentPlayer"
    object_list PlayerPositions;                                    // possible start positions
    engine::event_list<> GameEvent; // raised once a change-theme reward has been applied

    void on_create() override;
    void on_activate() override;
    void on_first_frame() override;
    void on_frame() override;

    void SpawnPlayer();
    // A stored mode outside GameLevels stored as mode 0 (logged); nothing without rows.
    void fit_mode() const;
    void ChangeSkyboxToNewMaterial();
    void Rotation_Check_Level();
    void SetGamePaused(bool Toggle);
    // The jeep mode's vehicle selection: park point num on, vehicle num on, its child 0 on, the vehicle
    // package's active player vehicle := its car controller, control on.
    void GameController_Select_Vehicle(int num);

    // The level object of the mode and level, or null (logged) when either is outside the lists.
    engine::scene_object* level_object(int mode, int level) const;

    const engine::call_table* calls() const override;
};
