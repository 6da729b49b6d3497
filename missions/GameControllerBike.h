#pragma once
// Mission controller of the motorbike mode, whose levels mix motorbikes and cars. At its first frame it sets up
// the level the UI manager read: the level root, a water object, the level's first vehicle (active player
// vehicle, its park point on) and, by the vehicle's kind, the motorbike camera and controls or the car camera
// and controls, plus the UI manager's countdown and pause button. Every frame it writes the time scale: 1e-27
// while paused or offline, else 1. The park sensors use its vehicle selection and arrays.
#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace engine {
class renderer;
class ui_text;
} // namespace engine
class substitleManager;
class UiManagerBike;

class GameControllerBike : public engine::component_of<GameControllerBike> {
public:
    enum class vehicle_kind : std::uint8_t { bike, car };
    struct level_row {
        int vehicle;       // the level's first vehicle
        vehicle_kind kind; // which camera and controls it takes
    };
    static constexpr int level_count = 20; // levels 0..19 have a row
    static constexpr std::array<level_row, level_count> level_rows = {{
        {0, vehicle_kind::bike},  {2, vehicle_kind::car},   {3, vehicle_kind::car},  {5, vehicle_kind::car},
        {6, vehicle_kind::bike},  {8, vehicle_kind::bike},  {10, vehicle_kind::car}, {12, vehicle_kind::car},
        {13, vehicle_kind::car},  {15, vehicle_kind::bike}, {17, vehicle_kind::car}, {18, vehicle_kind::bike},
        {20, vehicle_kind::bike}, {22, vehicle_kind::bike}, {24, vehicle_kind::car}, {25, vehicle_kind::bike},
        {27, vehicle_kind::car},  {28, vehicle_kind::car},  {30, vehicle_kind::car}, {31, vehicle_kind::car},
    }};
    static constexpr int city_water_level = 3; // the one level on Mode_02_City_Water; the others use _02

    std::vector<engine::handle<engine::scene_object>> Mode_02_Vehicles;               // by vehicle number
    std::vector<engine::handle<engine::scene_object>> Mode_02_Vehicle_Cam_Rots;       // win camera rig per level
    std::vector<engine::handle<engine::scene_object>> Mode_02_Levels;                 // level root per level
    std::vector<engine::handle<engine::scene_object>> Mode_02_Vehicle_Parking_Points; // per vehicle number
    engine::handle<engine::scene_object> Car_Controls_Canvas;
    engine::handle<engine::scene_object> Bike_Controls_Canvas;
    engine::handle<engine::scene_object> Mode_02_Vehicle_Camera; // carries the vehicle package's follow camera
    engine::handle<engine::scene_object> Mode_02_Bike_Camara;    // carries the motorbike camera
    engine::handle<engine::scene_object> Mode_02_City_Water;     // level 3
    engine::handle<engine::scene_object> Mode_02_City_Water_02;  // every other level
    engine::handle<engine::renderer> rend;                       // not read
    static engine::handle<GameControllerBike> instance;
    bool isGamePaused = false;
    std::vector<engine::handle<engine::ui_text>> LevelSubstitles; // not read
    engine::handle<substitleManager> SubstitleManager;
    engine::handle<substitleManager> SubstitleManager02;

    void on_create() override;
    void on_first_frame() override;
    void on_frame() override;

    void Mode_02_Set_Vehicles(int num);
    void Mode_02_Rotation_Check_Level();
    void SetGamePaused(bool Toggle);

    const engine::call_table* calls() const override;

private:
    void set_up_level(UiManagerBike& ui, int level);
};
