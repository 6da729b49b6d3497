#pragma once
// The built-in hunter (the runner's --autoplay in a hunting level or the AI range): each frame it picks the nearest
// living enemy of the level (an animal, a bird or a framework AI character), walks the navigation mesh toward it, turns
// and aims at it, and fires once it is in range and in its sights, all through the touch controls a player uses
// (players/controls.h: walk and strafe, the two look axes, the trigger held to fire, reload when the magazine runs
// dry). With no level controller, no player or no living enemy it lets go of the controls once and waits. Put it on an
// object kept across scene loads, after the vehicle autopilot; it gathers the enemies once per level controller it
// sees.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/math/vec3.h"
#include "engine/nav/nav_path.h"

class EnemyScript;
class FlyingAi;
class GameController;
namespace TarvikFPSRuntime::AI {
class AIHealth;
}

namespace players {

class hunter : public engine::component_of<hunter> {
public:
    // Tuning.
    float shoot_range = 40;      // metres at which it opens fire
    float keep_distance = 10;    // metres: closer than this it stands and shoots
    float steepest_aim = 40;     // degrees above the horizon: a target higher than this it backs away from
    float too_close = 3.5f;      // metres: closer than this it backs away while it shoots
    float aim_tolerance = 2.5f;  // degrees off the target that still count as on it
    float look_gain = 0.04f;     // look axis per degree of aim error
    float replan_every = 0.5f;   // seconds between two path plans
    float corner_reached = 1.0f; // metres from a path corner that take the next

    // This frame's moves; the frame step makes them.
    void step();
    // Hands the controls back (once, when it held them): every axis let go, the trigger released.
    void let_go();
    void on_frame() override { step(); }
    void on_deactivate() override { let_go(); }

    // The enemy it hunts this frame, or null.
    engine::scene_object* target() const { return target_.get(); }
    // Whether it holds "Shoot" this frame.
    bool firing() const { return firing_; }

private:
    void gather(GameController& game);
    engine::scene_object* nearest(engine::vec3 from) const;
    engine::vec3 aim_point(const engine::scene_object& enemy) const;
    void walk(const engine::transform& body, engine::vec3 here, engine::vec3 goal);
    void look(const engine::transform& body, const engine::transform& eye, engine::vec3 at);
    bool in_sights(engine::vec3 eye, engine::vec3 at, const engine::scene_object& enemy) const;
    // The player's active gun has an empty magazine and is not reloading yet.
    static bool magazine_empty(const engine::scene_object& player);

    std::vector<engine::handle<EnemyScript>> herd_;
    std::vector<engine::handle<FlyingAi>> birds_;
    std::vector<engine::handle<TarvikFPSRuntime::AI::AIHealth>> characters_;
    engine::handle<GameController> game_seen_;
    engine::handle<engine::scene_object> target_;
    engine::nav_path path_;
    std::size_t corner_ = 0;
    float replan_in_ = 0;
    float yaw_error_ = 0, pitch_error_ = 0; // degrees
    bool holding_ = false;                  // it has the controls
    bool firing_ = false;
};

} // namespace players
