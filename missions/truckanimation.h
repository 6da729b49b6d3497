#pragma once
// The truck's loading ramp: a "Player" object entering its trigger lowers the ramp (animator bool "slide"), holds
// the player's vehicle still (kinematic) for a second, then lets it go and switches this trigger off; leaving
// sets "slide" again (as the game has it) and switches the trigger off after 2 seconds.
#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace engine {
class animator;
}

class truckanimation : public engine::component_of<truckanimation> {
public:
    static constexpr float release_delay = 1; // seconds of game time
    static constexpr float exit_delay = 2;

    engine::handle<engine::scene_object> player;     // the player's vehicle
    engine::handle<engine::scene_object> truckplank; // the ramp
    engine::handle<engine::animator> truckpark;      // the ramp's animator

    void on_first_frame() override;
    void on_trigger_enter(engine::collider& other) override;
    void on_trigger_exit(engine::collider& other) override;

    void kinemticfalse();
    void destroyscript();

    const engine::call_table* calls() const override;

private:
    void set_kinematic(bool on);
    void slide();
};
