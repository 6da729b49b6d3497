#pragma once
// Finish trigger of a motorbike-parking level, at its parking spot. When a collider tagged "Player" enters, the
// motorbike is frozen and handed to the orbit camera, the parking image starts filling, the unlock counter
// "UnlockedLevelsBikeParking" rises on every finish (stored value, default the level, + 1), and Successfunc calls
// the UI manager's success entry 5 s of game time later, once per scene load.
#include "engine/core/component.h"
#include "engine/core/handle.h"

class ParkingPointColliderBikeParking : public engine::component_of<ParkingPointColliderBikeParking> {
public:
    static engine::handle<ParkingPointColliderBikeParking> instance; // the last created
    bool BikeParking = false;                                        // the success entry was called

    void on_create() override;
    void on_frame() override;
    void on_trigger_enter(engine::collider& other) override;

    void Successfunc();

    const engine::call_table* calls() const override;
};
