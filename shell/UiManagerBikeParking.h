#pragma once
// Mission UI manager of the motorbike-parking mode: panels (pause, complete, fail, the two loading panels), the
// level index read unchanged from "BikeParking" at creation, and the buttons. Its first frame does nothing (the
// handling preset stays as it is); the start effect is shown by the scene and hidden by startfalse. Restart, home
// and the parking advance (MegaOffer, bound on MegaOffer_loading) wait 3 s of real time before they act. Nothing
// in this scene rewrites the time scale, so the 0 of pause and of the end panels holds. The parking trigger calls
// SuccessPannel; the obstacle hit counter and the rider's fall call OnFail.
#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace engine {
class ui_text;
}

class UiManagerBikeParking : public engine::component_of<UiManagerBikeParking> {
public:
    static engine::handle<UiManagerBikeParking> instance;

    engine::handle<engine::ui_text> GameBonus;
    engine::handle<engine::ui_text> TimeBonus;
    engine::handle<engine::ui_text> TotalBonus;
    int LevelIndexBikeParking = 0;              // the level being played, the stored key as it is (levels 0..49)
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
    engine::handle<engine::scene_object> start_effect;      // shown from the start until startfalse
    int total = 0;                                          // coins of the last win

    void on_create() override;

    void startfalse();
    void PauseButton();
    void ResumeButton();
    void RestartButton();
    void HomeButton();
    void NextLevelButton();
    void MegaOffer();
    void ResetPosition();
    void OnTimesUp();
    void OnFail();
    void SuccessPannel();

    const engine::call_table* calls() const override;
};
