#pragma once
// The car-parking car's hit counter (see obstacle_failure.h): its fourth touch switches off the car's marker child
// 7, makes the car's own rigid body kinematic and calls UiManagerParking's fail entry 3 s later.
#include "engine/core/handle.h"
#include "missions/obstacle_failure.h"

class Fail : public engine::component_of<Fail, obstacle_failure> {
public:
    static engine::handle<Fail> instance; // the last created

    void on_create() override;

protected:
    void freeze_vehicle() override;
    void fail_level() override;
};
