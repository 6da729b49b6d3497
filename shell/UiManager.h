#pragma once
// Mission UI manager of the play scene "GamePlay", which hosts the first-person game and the jeep transport
// mode. This part carries what the jeep mode uses: the panels (pause, level complete, level failed, loading), the
// jeep's level number and parking image, the buttons, and the time-up, fail and success entries. The jeep park
// sensor calls SuccessPannel; the level countdown OnTimesUp. Button presses and level results are reported as
// analytics events. The first-person HUD registry (kill count, health bar, hit effect, control sets, crosshair
// sprites, animal images) is added to this class alongside.
#include <string>

#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace engine {
class audio_source;
class ui_text;
} // namespace engine

class UiManager : public engine::component_of<UiManager> {
public:
    static engine::handle<UiManager> instance;

    int Current_Level_number = 0;                              // the jeep level, a scene value
    engine::handle<engine::scene_object> Mode_01_Pause_Button; // not read
    engine::handle<engine::scene_object> Mode_01_Reset_Button; // not read
    engine::handle<engine::scene_object> Mode_01_Pause_Menu;
    engine::handle<engine::scene_object> Level_Complete_Pannel;
    engine::handle<engine::scene_object> Level_Failed_Pannel;
    engine::handle<engine::scene_object> Loading_Screen_Pannel;  // carries a SceneLoader
    engine::handle<engine::scene_object> Parking_Loading_Screen; // the jeep's parking progress image
    engine::handle<engine::scene_object> Parking_Timer_Object;   // the jeep's countdown object; not read
    engine::handle<engine::audio_source> Button_Click_Sound;     // stopped on pause
    engine::handle<engine::ui_text> Mode_01_Game_bonus;          // not written
    engine::handle<engine::ui_text> Mode_01_Time_Bonus;          // not written
    engine::handle<engine::ui_text> Mode_01_Total_Bonus;         // not written
    engine::handle<engine::scene_object> Mode_01_Vehicle_Camera; // carries the vehicle package's camera

    void on_create() override;
    void on_first_frame() override;

    // Sends the named event through the analytics driver when it exists; otherwise nothing.
    void FireBaseEvent(std::string Eventname);
    // The level result events of the first-person modes 0 and 1 ("Beast_Lvl_" / "Jungle_Lvl_" + level + 1 +
    // "_Won" / "_Failed"); other modes send none.
    void FEventsWin();
    void FEventsFail();

    void ClickSound();
    void PauseButton();
    void ResumeButton();
    void RestartButton();
    void RestartButtonLevelFail();
    void HomeButton();
    void NextLevelButton();
    void ResetPosition();
    void OnTimesUp();
    void OnFail();
    void SuccessPannel();

    const engine::call_table* calls() const override;

private:
    void level_event(const char* result);
};
