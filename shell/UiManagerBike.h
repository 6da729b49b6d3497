#pragma once
// Mission UI manager of the motorbike mode, whose levels mix motorbikes and cars: panels (pause, level complete,
// level failed, loading), the level index read from "BikeTransfer" at creation, the handling preset and the
// police-light image at the first frame, and the buttons. The park sensor calls SuccessPannel, the countdown
// OnTimesUp, and a rider fall Mode_02_Level_Failed.
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "shell/level_end.h"

namespace engine {
class audio_source;
class ui_text;
} // namespace engine

class UiManagerBike : public engine::component_of<UiManagerBike> {
public:
    static engine::handle<UiManagerBike> instance;

    engine::handle<engine::ui_text> Mode_02_Game_Bonus;
    engine::handle<engine::ui_text> Mode_02_TimeBonus;
    engine::handle<engine::ui_text> Mode_02_TotalBonus;
    int Mode_02_Index_Level = 0; // the level being played, set at creation
    engine::handle<engine::scene_object> Mode_02_Pause_Button;
    engine::handle<engine::scene_object> Mode_02_Reset_Button;
    engine::handle<engine::scene_object> Mode_02_Pause_Pannel;
    engine::handle<engine::scene_object> Mode_02_Level_Complete_Pannel;
    engine::handle<engine::scene_object> Mode_02__Level_Fail_Pannel;
    engine::handle<engine::scene_object> Loading_Pannel;            // carries a SceneLoader
    engine::handle<engine::scene_object> Mode_02_Image_Parking;     // parking progress image (the sensor's)
    engine::handle<engine::scene_object> Mode_02_parking_Time_text; // countdown object, shown by the controller
    int Mode_02_Current_Number = 0;                                 // not read
    engine::handle<engine::scene_object> Button_Click_Sound;        // carries the click audio source
    // Shown on levels 0..4; the reset button finds the vehicle package's camera on it.
    engine::handle<engine::scene_object> Mode_02_Police_Light_Image;
    engine::handle<engine::scene_object> Mode_02_Motor_Bike_Camera; // not read
    engine::handle<engine::audio_source> Sound_Source;              // not read
    engine::handle<engine::scene_object> Mode_02_Vehicle_Camera;    // the car camera object
    int total = 0;                                                  // coins of the last win

    level_end end; // the park sensor finishes the level at its last park

    // The countdown stands: the level is finished or the scene is being left.
    bool countdown_stands() const { return end.stands(Loading_Pannel); }

    void on_create() override;
    void on_first_frame() override;

    void Mode_02_Police_Light();
    void PauseButton();
    void ResumeButton();
    void RestartButton();
    void HomeButton();
    void NextLevelButton();
    void ResetPosition();
    void OnTimesUp();
    void Mode_02_Level_Failed();
    void SuccessPannel();

    const engine::call_table* calls() const override;

private:
    // The vehicle marker that pause hides and resume shows again.
    void show_marker(bool on);
};
