#pragma once
// Mission UI manager of the formula-car mode: panels (pause, level completed, level failed, loading), the level
// index read from "_formula" at creation, the handling preset at the first frame, and the buttons. The park
// sensor calls SuccessPannel, the countdown OnTimesUp.
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "shell/level_end.h"

namespace engine {
class ui_text;
}

class UiManager_formula : public engine::component_of<UiManager_formula> {
public:
    static engine::handle<UiManager_formula> instance;

    engine::handle<engine::ui_text> Mode_05_Game_Bonus;
    engine::handle<engine::ui_text> Mode_05_Time_Bonus;
    engine::handle<engine::ui_text> Mode_05_Total_Bonus;
    int LevelIndex = 0;
    engine::handle<engine::scene_object> Mode_05_Pause_Button;
    engine::handle<engine::scene_object> Mode_05_Reset_Button;
    engine::handle<engine::scene_object> Mode_05_Pause_Pannel;
    engine::handle<engine::scene_object> Mode_05_Level_Completed;
    engine::handle<engine::scene_object> Mode_05_Level_Failed;
    engine::handle<engine::scene_object> Mode_05_Loading_Screen; // carries a SceneLoader
    engine::handle<engine::scene_object> Mode_05_Image_parking;  // parking progress image (the sensor's)
    engine::handle<engine::scene_object> Mode_05_Timer;          // countdown object
    int Mode_05_Counter = 0;
    engine::handle<engine::scene_object> Button_Click;           // audio source of the delayed next
    engine::handle<engine::scene_object> Mode_05_vehicle_Camera; // the vehicle package's camera
    int total = 0;

    level_end end; // the park sensor finishes the level at its last park

    // The countdown stands: the level is finished or the scene is being left.
    bool countdown_stands() const { return end.stands(Mode_05_Loading_Screen); }

    void on_create() override;
    void on_first_frame() override;

    void PauseButton();
    void ResumeButton();
    void RestartButton();
    void HomeButton();
    void NextLevelButton();
    void megaaoffer_panel();
    void ResetPosition();
    void OnTimesUp();
    void OnFail();
    void SuccessPannel();

    const engine::call_table* calls() const override;
};
