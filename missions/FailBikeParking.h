#pragma once
// The parking motorbike's hit counter (see obstacle_failure.h): its fourth touch switches off the marker child 2
// of the motorbike's first child, makes the rigid body on the motorbike or its nearest parent kinematic and calls
// UiManagerBikeParking's fail entry 3 s later.
#include "engine/core/handle.h"
#include "missions/obstacle_failure.h"

class FailBikeParking : public engine::component_of<FailBikeParking, obstacle_failure> {
public:
    static engine::handle<FailBikeParking> instance; // the last created

    void on_create() override;

protected:
    void freeze_vehicle() override;
    void fail_level() override;
};
