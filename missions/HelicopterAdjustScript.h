#pragma once
// Switched on, it gives the first-person UI manager's helicopter camera its offset behind the aircraft.
#include "engine/core/component.h"
#include "engine/math/vec3.h"

class HelicopterAdjustScript : public engine::component_of<HelicopterAdjustScript> {
public:
    engine::vec3 PositonBehindDrone;

    void on_activate() override;
};
