#pragma once
// Finish trigger of a car-parking level, at its parking spot. When a collider tagged "Player" enters, the car is
// frozen and handed to the orbit camera, the parking image starts filling, the unlock counter
// "UnlockedLevelsParking" rises when the level is at or beyond it, and Successfunc calls the UI manager's success
// entry 5 s of game time later, once per scene load.
#include "engine/core/component.h"
#include "engine/core/handle.h"

class ParkingPointColliderParking : public engine::component_of<ParkingPointColliderParking> {
public:
    static engine::handle<ParkingPointColliderParking> instance; // the last created
    bool forsuccessfunc = false;                                 // the success entry was called

    void on_create() override;
    void on_frame() override;
    void on_trigger_enter(engine::collider& other) override;

    void Successfunc();

    const engine::call_table* calls() const override;
};
