/*
 * Builds a jeep level in code and offers it as one more scene in the content's build list.
 * scenes() stores a builder that remembers the level, and build() then fills the world it is
 * given. The UI manager and game controller are created first, because the jeeps, panels and
 * buttons made afterwards are stored in their fields or bound to them. Jeeps, sensors and park
 * points share one index.
 */
#pragma once
// A small stand-in for the jeep's part of the play scene "GamePlay": the level controller's jeep arrays (31 jeeps
// with their park points and sensors, 20 win camera rigs), the UI manager with its panels and buttons, and the
// plank pair. The first jeep of a level is selected by the test, as the level's designer event would.
#include <string>
#include <string_view>

#include "content/host/scene_catalog.h"
#include "content/parts/scene_objects.h"
#include "content/parts/transport_scene_kit.h"
#include "content/ui/ui_kit.h"
#include "engine/audio/audio_source.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_image.h"
#include "missions/GameController.h"
#include "missions/ParkingPointCollider.h"
#include "missions/levelobjects.h"
#include "shell/SceneLoader.h"
#include "shell/UiManager.h"

namespace jeep_fixture {

inline constexpr std::string_view scene_name = "Jeep Fixture";
inline constexpr int build_index = 40;
inline constexpr int jeep_count = 31;
// Sets the number of win camera rigs on its own; it is not tied to the number of jeeps.
inline constexpr int rig_count = 20;

// Jeeps stand in a row 10 apart: number 0 at x = -150, number 15 at 0 and number 30 at 150.
inline engine::vec3 start_of(int n) { return {-150.0f + 10.0f * static_cast<float>(n), 0, 0}; }
// Same x as the jeep's start and 35 further along z, so each jeep has its own straight lane to its
// park point.
inline engine::vec3 park_of(int n) { return {-150.0f + 10.0f * static_cast<float>(n), 0, 35}; }

inline void build(engine::world& w, int level) {
    using ui_kit::make_button;
    using content::make_object;

    auto& ui = w.create_object("UiManager").add_component<UiManager>();
    ui.Current_Level_number = level;
    auto& game = w.create_object("GameController").add_component<GameController>();
    transport_kit::make_ground(w, 300);

    engine::scene_object& jeeps = make_object(w, nullptr, "Vehicles");
    engine::scene_object& points = make_object(w, nullptr, "ParkPoints");
    // Keeps jeep 0's sensor for two buttons of the complete panel, which are made after the loop;
    // jeep_count must therefore be at least 1.
    ParkingPointCollider* first_sensor = nullptr;
    for (int n = 0; n < jeep_count; ++n) {
        // Filled in by make_vehicle, and declared inside the loop so that each jeep gets its own
        // sensor.
        engine::scene_object* sensor = nullptr;
        engine::scene_object& jeep =
            transport_kit::make_vehicle(w, &jeeps, "Jeep_" + std::to_string(n), start_of(n), 0, sensor);
        auto& s = sensor->add_component<ParkingPointCollider>();
        if (first_sensor == nullptr) first_sensor = &s;
        // The jeep and its park point are appended in the same pass, so index n means the same
        // pair in both arrays; adding to one alone would shift the pairs.
        game.Mode_01_Vehicles.emplace_back(jeep);
        game.Mode_01_Vehicle_Parking_Points.emplace_back(
            transport_kit::make_park_point(w, &points, "ParkPoint_" + std::to_string(n), park_of(n)));
    }
    for (int l = 0; l < rig_count; ++l)
        game.Vehicle_Cam_Rots.emplace_back(make_object(w, nullptr, "Vehicle_Cam_Rots_" + std::to_string(l), false));

    engine::scene_object& planks = make_object(w, nullptr, "Planks");
    auto& swap = planks.add_component<levelobjects>();
    swap.plank1 = make_object(w, &planks, "plank1");
    swap.plank2 = make_object(w, &planks, "plank2", false);

    engine::scene_object& canvas = make_object(w, nullptr, "Canvas");
    canvas.add_component<engine::canvas>();
    // A button takes its object name, its target and the name of the method to call. The two names
    // can differ: ResetButton calls ResetPosition.
    ui.Mode_01_Pause_Button = make_button(w, &canvas, "PauseButton", ui, "PauseButton").object();
    ui.Mode_01_Reset_Button = make_button(w, &canvas, "ResetButton", ui, "ResetPosition").object();
    engine::scene_object& pause = make_object(w, &canvas, "Mode_01_Pause_Menu", false);
    make_button(w, &pause, "ResumeButton", ui, "ResumeButton");
    make_button(w, &pause, "RestartButton", ui, "RestartButton");
    make_button(w, &pause, "HomeButton", ui, "HomeButton");
    ui.Mode_01_Pause_Menu = pause;
    engine::scene_object& complete = make_object(w, &canvas, "Level_Complete_Pannel", false);
    make_button(w, &complete, "NextButton", ui, "NextLevelButton");
    // This button and the next are bound to the first jeep's sensor instead of the UI manager,
    // whichever jeep the level selects.
    make_button(w, &complete, "ZelmoGifsButton", *first_sensor, "ZelmoGifs");
    make_button(w, &complete, "OrlanGifsButton", *first_sensor, "OrlanGifs");
    ui.Level_Complete_Pannel = complete;
    engine::scene_object& failed = make_object(w, &canvas, "Level_Failed_Pannel", false);
    // Shares its object name with the pause menu's restart button but calls another method, so a
    // lookup has to tell them apart by their panel.
    make_button(w, &failed, "RestartButton", ui, "RestartButtonLevelFail");
    make_button(w, &failed, "HomeButton", ui, "HomeButton");
    ui.Level_Failed_Pannel = failed;
    ui.Parking_Loading_Screen = ui_kit::make_image(w, &canvas, "Parking_Loading_Screen").object();
    ui.Parking_Timer_Object = make_object(w, &canvas, "Parking_Timer_Object");
    ui.Button_Click_Sound = make_object(w, &canvas, "Button_Click_Sound").add_component<engine::audio_source>();
    ui.Mode_01_Vehicle_Camera = transport_kit::make_vehicle_camera(w, "Mode_01_Vehicle_Camera");
    ui.Loading_Screen_Pannel = ui_kit::make_loading_panel(w, &canvas, "Loading_Screen_Pannel", true, 0).object();
}

// The build list with the fixture at the given jeep level.
inline engine::scene_list scenes(int level) {
    // Starts from the content's own list, so its scenes stay in the list beside the fixture.
    engine::scene_list list = content::build_list();
    // The level is captured by value because the builder outlives this call; a reference to the
    // parameter would dangle.
    list.add(std::string(scene_name), build_index, [level](engine::world& w) { build(w, level); });
    return list;
}

} // namespace jeep_fixture
