#pragma once
// A picture shown at a ramp jump: a collider tagged "Player" entering the trigger shows one of the pictures at
// random, and two seconds later every picture hides. Without pictures nothing shows.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"

class rampjump : public engine::component_of<rampjump> {
public:
    static constexpr float shown_for = 2; // seconds of game time

    std::vector<engine::handle<engine::scene_object>> Girl;
    int checkgirl = 0;

    void on_trigger_enter(engine::collider& other) override;
    void imgfalse();

    const engine::call_table* calls() const override;
};
