#pragma once
// Mission UI manager of the car-parking mode: panels (pause, complete, fail, the two loading panels), the level
// index read unchanged from "CarParking" at creation, the start effect and the "Fun" preset at the first frame,
// and the buttons. Restart, home and the parking advance (Megaoffer, bound on MegaOffer_loading) wait 3 s of real
// time before they act. Nothing in this scene rewrites the time scale, so the 0 of pause and of the end panels
// holds. The parking trigger calls SuccessPannel, the obstacle hit counter OnFail.
#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace engine {
class ui_text;
}

class UiManagerParking : public engine::component_of<UiManagerParking> {
public:
    static engine::handle<UiManagerParking> instance;

    engine::handle<engine::ui_text> GameBonus;
    engine::handle<engine::ui_text> TimeBonus;
    engine::handle<engine::ui_text> TotalBonus;
    int LevelIndexParking = 0;                  // the level being played, the stored key as it is (levels 0..49)
    engine::handle<engine::scene_object> Pause; // HUD pause button, shown by the controller
    engine::handle<engine::scene_object> Reset; // HUD reset button
    engine::handle<engine::scene_object> PausePannel;
    engine::handle<engine::scene_object> CompletePannel;
    engine::handle<engine::scene_object> FailPannel;
    engine::handle<engine::scene_object> Quality_loading;   // loading panel
    engine::handle<engine::scene_object> MegaOffer_loading; // carries the parking advance binding
    engine::handle<engine::scene_object> ParkingImage;      // parking progress image (the trigger's)
    engine::handle<engine::scene_object> Timer;             // HUD object shown by the controller
    engine::handle<engine::scene_object> audio;             // carries the click audio source
    engine::handle<engine::scene_object> cam;               // carries the vehicle package's camera
    engine::handle<engine::scene_object> starteffect;       // shown for the first 3 s of game time
    int total = 0;                                          // coins of the last win

    void on_create() override;
    void on_first_frame() override;

    void effectfalse();
    void PauseButton();
    void ResumeButton();
    void RestartButton();
    void HomeButton();
    void NextLevelButton();
    void Megaoffer();
    void ResetPosition();
    void OnTimesUp();
    void OnFail();
    void SuccessPannel();

    const engine::call_table* calls() const override;
};
