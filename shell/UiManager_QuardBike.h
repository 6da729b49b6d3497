#pragma once
// Mission UI manager of the quad-bike mode: panels (pause, complete, fail, loading), the level index read from
// "SelectedLevelIndex_QuardBike" at creation, the handling preset at the first frame, and the buttons. Restart,
// home and next wait 3 s of real time before they act. Nothing in this scene rewrites the time scale, so the 0
// of pause and of the fail panels holds. The park sensor calls SuccessPannel, the countdown OnTimesUp.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "shell/level_end.h"

namespace engine {
class ui_text;
}

class UiManager_QuardBike : public engine::component_of<UiManager_QuardBike> {
public:
    static engine::handle<UiManager_QuardBike> instance;

    int LevelIndex = 0;                         // the level being played, set at creation
    engine::handle<engine::scene_object> Pause; // HUD pause button
    engine::handle<engine::scene_object> Reset; // HUD reset button
    engine::handle<engine::scene_object> PausePannel;
    engine::handle<engine::scene_object> CompletePannel;
    engine::handle<engine::scene_object> FailPannel;
    engine::handle<engine::scene_object> Quality_loading;  // loading panel
    engine::handle<engine::scene_object> ParkingImage;     // parking progress image (the sensor's)
    engine::handle<engine::scene_object> Timer;            // countdown object, shown by the controller
    engine::handle<engine::scene_object> audio;            // carries the click audio source
    engine::handle<engine::scene_object> cam;              // carries the vehicle package's camera
    std::vector<engine::handle<engine::ui_text>> Messages; // not read
    engine::handle<engine::ui_text> TutorialText;          // not read
    engine::handle<engine::scene_object> Tutorial;
    engine::handle<engine::scene_object> NumContainer; // not read

    level_end end; // the park sensor finishes the level at its last park

    // The countdown stands: the level is finished or the scene is being left.
    bool countdown_stands() const { return end.stands(Quality_loading); }

    void on_create() override;
    void on_first_frame() override;

    void TutorailStart();
    void PauseButton();
    void ResumeButton();
    void RestartButton();
    void HomeButton();
    void NextLevelButton();
    void ResetPosition();
    void OnTimesUp();
    void OnFail();
    void SuccessPannel();

    const engine::call_table* calls() const override;
};
