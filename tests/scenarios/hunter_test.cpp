// The built-in hunter in the hunting levels, driving the spawned walking player through the touch controls (walk
// on "Vertical"/"Horizontal", look on "Mouse X"/"Mouse Y") with a plain rifle on "Shoot": it wins the first and
// the last level of both hunting modes, and lets go of the controls where there is nothing to hunt.
#include <gtest/gtest.h>

#include <string>

#include "content/scenes/gameplay_scene.h"
#include "engine/core/world.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_queries.h"
#include "engine/render/camera.h"
#include "fp_play_fixture.h"
#include "framework/characters/health/fp_health.h"
#include "missions/EnemyScript.h"
#include "missions/FlyingAi.h"
#include "players/hunter.h"
#include "services/touch_controls.h"

namespace {

using content::beast_mode;
using content::jungle_mode;

// A rifle for the spawned player: while "Shoot" is held it fires a 25-damage shot every 0.15 s along the player's
// camera at the enemies it hits.
class test_rifle : public engine::component_of<test_rifle> {
public:
    engine::handle<engine::camera> eye;
    int shots = 0;
    float reload = 0;
    void on_frame() override {
        reload -= engine::time().delta;
        engine::camera* cam = eye.get();
        if (cam == nullptr || !services::touch_controls::current().button("Shoot") || reload > 0) return;
        reload = 0.15f;
        ++shots;
        const engine::transform& at = cam->transform();
        engine::ray_hit hit;
        if (!engine::physics::ray_cast(at.position() + at.forward() * 0.6f, at.forward(), hit, 200)) return;
        engine::scene_object& o = hit.collider->object();
        if (auto* e = o.get_component_in_parent<EnemyScript>()) e->TakeDamage(25);
        if (auto* b = o.get_component_in_parent<FlyingAi>()) b->TakeDamage(25);
    }
};

class hunter_play : public fp_play::fixture {
protected:
    // The spawned player, armed.
    test_rifle& arm() {
        engine::transform* at = game().PlayerTransform.get();
        engine::scene_object* player = at != nullptr ? &at->object() : nullptr;
        EXPECT_NE(player, nullptr);
        auto& rifle = player->add_component<test_rifle>();
        // The guns' spent shells can strike their own shooter hard enough to count as a deadly impact; this test
        // is about the hunt, so the hunter here takes no impact damage.
        player->get_component<TarvikFPSRuntime::FPHealth>()->velocityDamageProperties.clear();
        rifle.eye = game().MainCamera;
        return rifle;
    }
};

TEST_F(hunter_play, the_hunter_wins_the_first_and_the_last_level_of_both_hunts) {
    host.autoplay();
    for (int mode : {beast_mode, jungle_mode})
        for (int level : {0, 9}) {
            SCOPED_TRACE("mode " + std::to_string(mode) + " level " + std::to_string(level));
            play(mode, level);
            test_rifle& rifle = arm();
            const bool won = host.run_until([&] { return shown("Level_Complete_Pannel"); }, 200);
            EXPECT_TRUE(won) << game().CurrentKills << " of " << game().TotalKills << " after " << rifle.shots
                             << " shots";
        }
}

TEST_F(hunter_play, with_nothing_to_hunt_it_lets_go_of_the_controls) {
    host.autoplay();
    play(beast_mode, 0);
    arm();
    seconds(1);
    for (EnemyScript* e : host.world().find_objects_of_type<EnemyScript>()) e->TakeDamage(10000);
    seconds(0.5);
    auto& touch = services::touch_controls::current();
    EXPECT_EQ(touch.axis("Vertical"), 0);
    EXPECT_EQ(touch.axis("Mouse X"), 0);
    EXPECT_FALSE(touch.button("Shoot"));
}

} // namespace
