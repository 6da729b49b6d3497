#pragma once
// The place of one animal of a hunting level until the game's own enemies arrive: like them it adds 1 to the
// level's kill target when it starts, and its death (Kill, from tests or scene bindings) reports the kill to the
// UI manager once and takes it off the field.
#include "engine/core/component.h"

class hunt_target : public engine::component_of<hunt_target> {
public:
    bool dead = false;

    void on_first_frame() override;
    void Kill();

    const engine::call_table* calls() const override;
};
