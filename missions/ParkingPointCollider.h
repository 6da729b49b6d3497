#pragma once
// Park-point sensor of a jeep-mode vehicle, on the play scene's level controller (GameController). Each frame it
// looks 3 units straight down for a collider tagged "ParkPoint"; on one it freezes its vehicle, counts it in
// StaticVariable::count, hands control to the level's next vehicle 1 s later ("NextCarSelection") and, when the
// level's number of parks is reached, writes the jeep's progress keys and calls UiManager::SuccessPannel 5 s
// later ("successFunction"). Two buttons of its panel load the vehicle menus.
#include "engine/core/component.h"
#include "engine/core/handle.h"

class ParkingPointCollider : public engine::component_of<ParkingPointCollider> {
public:
    // The jeep's level is a scene value; its hand-over table goes on to this level.
    static constexpr int last_jeep_level = 19;

    bool onlysuccess = false;    // the success entry has been called
    bool SetValueStatic = false; // at creation, overwrite the shared count with Value
    int Value = 0;
    bool WaitForEndCutScene = false;                      // hold the park until EndCutScene
    engine::handle<engine::scene_object> CutScene;        // may be empty
    static engine::handle<ParkingPointCollider> instance; // the last sensor created
    bool CanonScene = false;                              // the cut-scene may still be started; true after creation

    void on_create() override;
    void on_frame() override;

    void EndCutScene();
    void NextCarSelection();
    void successFunction();
    void ZelmoGifs();
    void OrlanGifs();

    const engine::call_table* calls() const override;
};
