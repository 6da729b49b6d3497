#pragma once
// Mission UI manager of the limousine mode: panels (pause, level completed, level failed, loading), the level
// index read from "LimoTransport" at creation, the handling preset at the first frame, and the buttons. The park
// sensor calls Mode_03_Level_Win; the level countdown calls OnTimesUp, which does nothing once the level has ended
// (won, failed or timed up): a countdown switched on again behind an end panel (pause, resume) cannot fail it.
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "shell/level_end.h"

namespace engine {
class ui_text;
}

class UiManager_limo : public engine::component_of<UiManager_limo> {
public:
    static engine::handle<UiManager_limo> instance;

    engine::handle<engine::ui_text> Mode_03_Game_Bonus_Text;
    engine::handle<engine::ui_text> Mode_03_Time_Bonus_Text;
    engine::handle<engine::ui_text> Mode_03_Total_Bonus_Text;
    int LevelIndex = 0;
    engine::handle<engine::scene_object> Mode_03_Pause_Button;
    engine::handle<engine::scene_object> Mode_03_Reset_Button;
    engine::handle<engine::scene_object> Mode_03_Pause_Panel;
    engine::handle<engine::scene_object> Mode_03_Level_Completed;
    engine::handle<engine::scene_object> Mode_03_Level_Failed;
    engine::handle<engine::scene_object> Mode_03_Loading_Screen; // carries a SceneLoader
    engine::handle<engine::scene_object> Mode_03_Parking_Image;  // parking progress image (the sensor's)
    engine::handle<engine::scene_object> Mode_03_Timer_Object;   // countdown object
    int Mode_03_Counter = 0;
    engine::handle<engine::scene_object> Mode_03_Button_Click; // audio source of the delayed next
    engine::handle<engine::scene_object> Mode_03_Scene_Camera; // the vehicle package's camera
    int total = 0;

    level_end end; // the park sensor finishes the level at its last park

    // The countdown stands: the level is finished or the scene is being left.
    bool countdown_stands() const { return end.stands(Mode_03_Loading_Screen); }

    void on_create() override;
    void on_first_frame() override;

    void PauseButton();
    void ResumeButton();
    void RestartButton();
    void HomeButton();
    void NextLevelButton();
    void MegaOffer_Btn();
    void ResetPosition();
    void OnTimesUp();
    void OnFail();
    void Mode_03_Level_Win();

    const engine::call_table* calls() const override;

private:
    bool level_ended_ = false; // an end panel (completed or failed) has been shown
};
