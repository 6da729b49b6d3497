// The spawned hunter of a hunting level: the walking player with its rig on the level's terrain, hurt by a hard
// fall, its death failing the level; the jeep's city stands down while the hunt plays.
#include <gtest/gtest.h>

#include "content/scenes/gameplay_scene.h"
#include "content/parts/hunting_terrain.h"
#include "engine/physics/character_controller.h"
#include "engine/terrain/terrain.h"
#include "fp_play_fixture.h"
#include "framework/characters/camera/camera_shake.h"
#include "framework/characters/controller/fp_c_controller.h"
#include "framework/characters/health/fp_health.h"
#include "framework/core/fade/screen_fade.h"
#include "services/touch_controls.h"

namespace {

using TarvikFPSRuntime::FPCController;
using TarvikFPSRuntime::FPHealth;

class hunter_on_the_ground : public fp_play::fixture {
protected:
    FPCController* hunter() {
        auto found = host.world().find_objects_of_type<FPCController>();
        return found.empty() ? nullptr : found.front();
    }
};

TEST_F(hunter_on_the_ground, the_hunter_spawns_with_its_rig_and_stands_on_the_level_s_terrain) {
    play(content::beast_mode, 3);
    FPCController* h = hunter();
    ASSERT_NE(h, nullptr);
    engine::scene_object& o = h->object();
    EXPECT_NE(o.get_component<engine::character_controller>(), nullptr);
    EXPECT_NE(o.get_component<FPHealth>(), nullptr);
    engine::scene_object* camera = o.find_child("CameraPivot/PlayerCamera");
    ASSERT_NE(camera, nullptr);
    EXPECT_NE(camera->get_component<TarvikFPSRuntime::CameraShake>(), nullptr);
    EXPECT_NE(o.find_child("ScreenFade")->get_component<TarvikFPSRuntime::ScreenFade>(), nullptr);
    engine::scene_object* city = host.world().find("City", true);
    ASSERT_NE(city, nullptr);
    EXPECT_FALSE(city->active_self()) << "the hunt is out of town";
    EXPECT_EQ(engine::terrain::active_terrains().size(), 1u) << "the played level's ground only";

    services::touch_controls::current().set_axis("Vertical", 1);
    seconds(6);
    const engine::vec3 at = o.transform().position();
    EXPECT_GT(at.z, 25) << "walked out of the camp";
    EXPECT_NEAR(at.y, content::hunting_ground_height(at.x, at.z), 0.3f) << "on the ground, up the slope";
    EXPECT_TRUE(h->IsGrounded());
}

TEST_F(hunter_on_the_ground, a_deadly_fall_fails_the_level_three_seconds_after_the_landing) {
    play(content::jungle_mode, 0);
    FPCController* h = hunter();
    ASSERT_NE(h, nullptr);
    h->transform().set_position({6, 45, -6});
    seconds(2.5);
    auto* health = h->object().get_component<FPHealth>();
    EXPECT_FALSE(health->IsAlive());
    EXPECT_FALSE(h->IsEnabled()) << "the dead hunter stands still";
    seconds(3.5);
    EXPECT_TRUE(shown("Level_Failed_Pannel"));
}

} // namespace
