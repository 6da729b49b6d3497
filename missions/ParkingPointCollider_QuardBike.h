#pragma once
// Park-point sensor of a quad-bike vehicle. Each frame it looks 3 units straight down for a collider tagged
// "ParkPoint". On one it stops the vehicle's body and fills the parking image by 0.01 per frame; the park counts
// on the frame the image is full (the 101st frame of contact). A counted park freezes the vehicle, counts it in
// StaticVariable::count, hands control to the level's next vehicle 1 s later ("NextCarSelection") and, when the
// level's number of parks is reached, writes the progress keys the mode shares with the monster truck and calls
// UiManager_QuardBike::SuccessPannel 5 s later ("successFunction", every time it runs).
#include "engine/core/component.h"
#include "engine/core/handle.h"

class ParkingPointCollider_QuardBike : public engine::component_of<ParkingPointCollider_QuardBike> {
public:
    static constexpr float fill_per_frame = 0.01f; // parking image fill added per frame of contact

    static engine::handle<ParkingPointCollider_QuardBike> instance; // the last sensor created

    void on_create() override;
    void on_frame() override;

    void NextCarSelection();
    void successFunction();

    const engine::call_table* calls() const override;
};
