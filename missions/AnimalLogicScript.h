#pragma once
// Designer values held for an animal; no behaviour.
#include "engine/core/component.h"
#include "engine/math/vec3.h"

class AnimalLogicScript : public engine::component_of<AnimalLogicScript> {
public:
    float Distance = 0;
    float Height = 0;
    engine::vec3 RotationOffset;

    void on_create() override {}
    void on_activate() override {}
};
