#pragma once
// Park-point sensor of a formula-car vehicle. Each frame it looks 3 units straight down for a collider tagged
// "ParkPoint"; on one it freezes its vehicle, counts it in StaticVariable::count, hands control to the level's
// next vehicle 1 s later ("NextCarSelection") and, when the level's number of parks is reached, writes the mode's
// progress keys and calls UiManager_formula::SuccessPannel 5 s later ("successFunction").
#include "engine/core/component.h"
#include "engine/core/handle.h"

class ParkingPointCollider_formula : public engine::component_of<ParkingPointCollider_formula> {
public:
    bool formulasuccess = false; // the success entry has been called
    bool SetValueStatic = false; // at creation, overwrite the shared count with Value
    int Value = 0;
    bool WaitForEndCutScene = false;                              // hold the park until EndCutScene
    engine::handle<engine::scene_object> CutScene;                // may be empty
    static engine::handle<ParkingPointCollider_formula> instance; // the last sensor created
    bool CanonScene = false; // the cut-scene may still be started; true after creation

    void on_create() override;
    void on_frame() override;

    void EndCutScene();
    void NextCarSelection();
    void successFunction();

    const engine::call_table* calls() const override;
};
