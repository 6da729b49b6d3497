// The built-in hunter in the hunting levels, driving a stand-in player that reads the touch controls as the
// first-person player does (walk on "Vertical"/"Horizontal", look on "Mouse X"/"Mouse Y", a rifle on "Shoot"):
// it wins levels of both hunting modes, and lets go of the controls where there is nothing to hunt.
#include <gtest/gtest.h>

#include <string>

#include "content/gameplay_scene.h"
#include "content/hunter.h"
#include "engine/core/world.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/physics_queries.h"
#include "engine/render/camera.h"
#include "fp_play_fixture.h"
#include "missions/EnemyScript.h"
#include "missions/FlyingAi.h"
#include "services/touch_controls.h"

namespace {

using content::beast_mode;
using content::jungle_mode;

// A stand-in player: walks at 5 m/s, turns 3 degrees per unit of look input per frame, fires a 25-damage shot
// every 0.15 s along the camera while "Shoot" is held, and keeps the strikes it takes.
class stand_in : public engine::component_of<stand_in> {
public:
    engine::handle<engine::transform> eye;
    int taken = 0;
    int shots = 0;
    float reload = 0;
    void TakeDamage(int amount) { taken += amount; }
    void on_frame() override {
        auto& touch = services::touch_controls::current();
        const float dt = engine::time().delta;
        engine::transform& body = transform();
        body.rotate({0, touch.axis("Mouse X") * 3, 0});
        eye->rotate({-touch.axis("Mouse Y") * 3, 0, 0});
        const engine::vec3 move = body.forward() * touch.axis("Vertical") + body.right() * touch.axis("Horizontal");
        body.set_position(body.position() + move * 5 * dt);
        reload -= dt;
        if (!touch.button("Shoot") || reload > 0) return;
        reload = 0.15f;
        ++shots;
        engine::ray_hit hit;
        const engine::vec3 from = eye->position() + eye->forward() * 0.6f;
        if (!engine::physics::ray_cast(from, eye->forward(), hit, 200)) return;
        engine::scene_object& o = hit.collider->object();
        if (auto* e = o.get_component_in_parent<EnemyScript>()) e->TakeDamage(25);
        if (auto* b = o.get_component_in_parent<FlyingAi>()) b->TakeDamage(25);
    }
    const engine::call_table* calls() const override {
        static const engine::call_table table{nullptr, {engine::bind_call("TakeDamage", &stand_in::TakeDamage)}};
        return &table;
    }
};

class hunter_play : public fp_play::fixture {
protected:
    stand_in& spawn() {
        engine::world& w = host.world();
        engine::scene_object& body = w.create_object("StandIn");
        body.set_tag("Player");
        body.transform().set_position(game().PlayerPositions.front()->transform().position() +
                                      engine::vec3{0, 0.9f, 0});
        body.add_component<engine::box_collider>(engine::vec3{0.6f, 1.8f, 0.6f});
        engine::scene_object& head = w.create_object("Eye", &body);
        head.transform().set_local_position({0, 0.7f, 0});
        game().MainCamera = head.add_component<engine::camera>();
        auto& p = body.add_component<stand_in>();
        p.eye = head.transform();
        game().PlayerTransform = body;
        return p;
    }
};

TEST_F(hunter_play, the_hunter_wins_the_first_and_the_last_level_of_both_hunts) {
    host.autoplay();
    for (int mode : {beast_mode, jungle_mode})
        for (int level : {0, 9}) {
            SCOPED_TRACE("mode " + std::to_string(mode) + " level " + std::to_string(level));
            play(mode, level);
            stand_in& player = spawn();
            const bool won = host.run_until([&] { return shown("Level_Complete_Pannel"); }, 200);
            EXPECT_TRUE(won) << game().CurrentKills << " of " << game().TotalKills << " after " << player.shots
                             << " shots";
        }
}

TEST_F(hunter_play, with_nothing_to_hunt_it_lets_go_of_the_controls) {
    host.autoplay();
    play(beast_mode, 0);
    spawn();
    seconds(1);
    for (EnemyScript* e : host.world().find_objects_of_type<EnemyScript>()) e->TakeDamage(10000);
    seconds(0.5);
    auto& touch = services::touch_controls::current();
    EXPECT_EQ(touch.axis("Vertical"), 0);
    EXPECT_EQ(touch.axis("Mouse X"), 0);
    EXPECT_FALSE(touch.button("Shoot"));
}

} // namespace
