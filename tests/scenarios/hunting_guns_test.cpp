// The player's gun on a hunting level: aimed at the herd's animal, the held trigger fires the rifle until the
// animal falls (in short bursts, as its recoil climbs), then a reload refills the magazine from the reserve as the
// one-step reload computes it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "content/data/decals.h"
#include "content/parts/hunt_herds.h"
#include "content/scenes/gameplay_scene.h"
#include "engine/anim/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/core/transform.h"
#include "engine/input/input_state.h"
#include "engine/nav/nav_agent.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigid_body.h"
#include "fp_play_fixture.h"
#include "framework/core/mapping/decal_mapping.h"
#include "framework/core/pooling/pool_manager.h"
#include "framework/core/values/layer_names.h"
#include "framework/weapons/ammo/weapon_reload_system.h"
#include "framework/weapons/animation/bullet_shell.h"
#include "framework/weapons/decals/decal.h"
#include "framework/weapons/decals/decal_object.h"
#include "framework/weapons/inventory/fp_inventory.h"
#include "framework/weapons/shooting/weapon_ray_shooting_system.h"
#include "framework/weapons/weapon_report.h"
#include "missions/EnemyScript.h"
#include "missions/FlyingAi.h"
#include "missions/enemy_body.h"
#include "services/touch_controls.h"

namespace {

using TarvikFPSRuntime::FPInventory;
using TarvikFPSRuntime::WeaponReloadSystem;

class hunting_guns : public fp_play::fixture {
protected:
    hunting_guns() {
        TarvikFPSRuntime::WeaponReport::AddObserver([this](std::string_view l) { lines.emplace_back(l); });
    }
    FPInventory& player() {
        const auto found = host.world().find_objects_of_type<FPInventory>();
        EXPECT_EQ(found.size(), 1u);
        return *found.front();
    }
    // Stands the player 25 m short of the animal, level with it (the hills hide the herd from the camp), and turns
    // it so that the active gun's muzzle looks at the middle of the animal's body (its collider's centre).
    void aim(FPInventory& inv, const engine::scene_object& animal) {
        aim_at(inv, animal.get_component<engine::collider>()->bounds().center,
               animal.transform().position() + engine::vec3{0, 1.0f, -25});
    }
    // Stands the player at `from` and turns it so that the active gun's muzzle looks at the target point.
    void aim_at(FPInventory& inv, engine::vec3 target, engine::vec3 stand) {
        engine::transform& root = inv.transform();
        root.set_position(stand);
        for (int i = 0; i < 3; ++i) {
            const engine::transform* muzzle = inv.GetActiveWeaponTransform()->find("Muzzle");
            const engine::vec3 from = muzzle->position();
            root.set_rotation(engine::quat::look_rotation(target - from));
        }
    }
    // The level loaded and its object on, its contents not started yet (their first frame is the next one).
    void open(int mode, int level) {
        store_int(PlayerPrefsHandler::PP_CurrentMode, mode);
        store_int(std::to_string(mode) + PlayerPrefsHandler::PP_CurrentLevel, level);
        ASSERT_TRUE(host.start("GamePlay"));
    }
    bool said(const std::string& line) const { return std::find(lines.begin(), lines.end(), line) != lines.end(); }
    // A line of the report that starts so.
    bool said_starting(const std::string& part) const {
        return std::any_of(lines.begin(), lines.end(), [&](const std::string& l) { return l.starts_with(part); });
    }
    // The impact marks in use, parented to that object.
    int marks_on(const engine::scene_object& o) const {
        int n = 0;
        for (TarvikFPSRuntime::DecalObject* d : host.world().find_objects_of_type<TarvikFPSRuntime::DecalObject>())
            if (d->object().active_in_hierarchy() && d->transform().parent() == &o.transform()) ++n;
        return n;
    }
    std::vector<std::string> lines;
};

TEST_F(hunting_guns, the_rifle_brings_down_the_animal_it_is_aimed_at_and_reloads_from_the_reserve) {
    play(content::beast_mode, 0);
    FPInventory& inv = player();
    seconds(1);
    ASSERT_TRUE(inv.HasActiveWeapon()) << "the gun comes up at the first frame";
    EXPECT_TRUE(said("switch Rifle"));
    const std::vector<EnemyScript*> herd =
        level_object(content::beast_mode, 0)->get_components_in_children<EnemyScript>();
    ASSERT_FALSE(herd.empty());
    // The hunt goes on past this kill: a won level's ground goes away under the hunter, who would fall limp.
    game().TotalKills += 1;
    engine::scene_object& lion = herd.front()->object();
    const int full = herd.front()->maxHealth;
    // Held where it grazes, so that the aim stays on it when the first hit would set it running.
    herd.front()->isMoving = false;
    herd.front()->FollowWaypoints = false;
    aim(inv, lion);

    // Taps: a held rifle climbs off the animal with its recoil, which eases back between taps.
    for (int tap = 0; tap < 6; ++tap) {
        services::touch_controls::current().press("Shoot");
        seconds(0.6);
    }
    const std::string name = lion.name();
    EXPECT_TRUE(said("hit " + name + " damage 25 health " + std::to_string(full - 25)));
    const int shots_to_kill = (full + 24) / 25;
    EXPECT_TRUE(said("hit " + name + " damage 25 health " + std::to_string(full - 25 * shots_to_kill)));
    EXPECT_TRUE(said("kill " + name));
    EXPECT_TRUE(herd.front()->ISDead);
    EXPECT_EQ(game().CurrentKills, 1);

    auto* rifle = inv.GetActiveWeaponTransform()->object().get_component<WeaponReloadSystem>();
    const int fired = 30 - rifle->ammoCount;
    EXPECT_GT(fired, 4) << "every tap fired, also past the kill";
    EXPECT_TRUE(said("shot Rifle " + std::to_string(rifle->ammoCount) + "/120 recoil Idle")) << "standing still";
    services::touch_controls::current().press("Reload");
    seconds(3.5);
    EXPECT_EQ(rifle->ammoCount, 30);
    EXPECT_EQ(rifle->clipCount, 120 - fired);
    EXPECT_TRUE(said("reload Rifle 30/" + std::to_string(120 - fired)));

    engine::input_state::current().press(engine::key_code::digit2);
    engine::input_state::current().release(engine::key_code::digit2);
    seconds(1.5);
    EXPECT_TRUE(said("switch Pistol"));
}

TEST_F(hunting_guns, an_enemy_whose_full_health_is_below_zero_takes_no_damage_from_the_gun) {
    open(content::beast_mode, 0);
    EnemyScript& lion = *level_object(content::beast_mode, 0)->get_components_in_children<EnemyScript>().front();
    lion.maxHealth = -1; // before its first frame: its health starts at -1
    FPInventory& inv = player();
    seconds(1);
    ASSERT_TRUE(inv.HasActiveWeapon());
    // The rifle's damage step for a ray that struck the lion's body, three times.
    auto* rifle = inv.GetActiveWeaponTransform()->object().get_component<TarvikFPSRuntime::WeaponRayShootingSystem>();
    for (int shot = 0; shot < 3; ++shot) rifle->SendDamage(&lion.transform());
    EXPECT_TRUE(said("hit " + lion.object().name() + " damage 25 health -1")) << "hit, and nothing taken";
    EXPECT_EQ(lion.currentHealth, -1);
    EXPECT_FALSE(lion.ISDead);
    EXPECT_EQ(game().CurrentKills, 0);
    seconds(1);
    EXPECT_EQ(game().CurrentKills, 0);
}

TEST_F(hunting_guns, an_animal_hit_with_no_player_to_chase_ends_its_patrol_where_it_stands) {
    play(content::beast_mode, 1);
    seconds(2);
    EnemyScript& wolf = *level_object(content::beast_mode, 1)->get_components_in_children<EnemyScript>().front();
    ASSERT_TRUE(wolf.FollowWaypoints) << "on its patrol";
    game().PlayerTransform = nullptr;
    seconds(0.1); // the animals look for the player every frame
    wolf.object().get_component<enemy_body>()->TakeDamage(10);
    seconds(0.5);
    const engine::vec3 hit_at = wolf.transform().position();
    seconds(3);
    EXPECT_FALSE(wolf.FollowWaypoints);
    EXPECT_LT(engine::distance(wolf.transform().position(), hit_at), 0.5f) << "it stands";
    EXPECT_FALSE(wolf.object().get_component<engine::animator>()->get_bool("Run"));
    // The player back: the hit animal runs at him.
    game().PlayerTransform = player().transform();
    seconds(1);
    EXPECT_GT(engine::distance(wolf.transform().position(), hit_at), wolf.RunSpeed * 0.5f);
}

TEST_F(hunting_guns, a_shot_at_a_grounded_bird_s_feet_hurts_the_bird) {
    open(content::beast_mode, 4); // a rhino herd and a vulture
    const std::vector<FlyingAi*> birds = level_object(content::beast_mode, 4)->get_components_in_children<FlyingAi>();
    ASSERT_EQ(birds.size(), 1u);
    FlyingAi& vulture = *birds.front();
    vulture.flyingWaypoints.clear(); // before its first frame: it stands on the ground
    vulture.attackRadius = 0;        // and pays the hunter no heed
    for (EnemyScript* rhino : level_object(content::beast_mode, 4)->get_components_in_children<EnemyScript>())
        rhino->attackRadius = 0;
    FPInventory& inv = player();
    seconds(1);
    ASSERT_TRUE(inv.HasActiveWeapon());
    // It perches on a rock in front of the hunter, its feet at the height of his muzzle.
    const engine::vec3 stand = inv.transform().position();
    const float muzzle_height = inv.GetActiveWeaponTransform()->find("Muzzle")->position().y - stand.y;
    const engine::vec3 perch = stand + engine::vec3{0, muzzle_height - 0.2f, 6};
    engine::scene_object& rock = host.world().create_object("Perch");
    rock.transform().set_position(perch - engine::vec3{0, 2, 0});
    rock.add_component<engine::box_collider>(engine::vec3{1.5f, 4, 1.5f});
    vulture.transform().set_position(perch + engine::vec3{0, 0.75f, 0});
    seconds(2);
    ASSERT_EQ(vulture.currentState, FlyingAi::AIState::Ground);
    engine::scene_object* feet = vulture.object().find_child("Feet");
    ASSERT_NE(feet, nullptr);
    aim_at(inv, feet->get_component<engine::box_collider>()->bounds().center, stand);
    services::touch_controls::current().press("Shoot");
    seconds(0.5);
    EXPECT_TRUE(said("hit Feet damage 25 health 35")) << "the feet pass the hit on";
    EXPECT_EQ(vulture.currentHealth, 35);
}

TEST_F(hunting_guns, the_rifle_brings_down_a_bird_in_flight_which_is_counted_when_it_meets_the_hunting_ground) {
    open(content::beast_mode, 4); // a rhino herd and a vulture
    for (EnemyScript* rhino : level_object(content::beast_mode, 4)->get_components_in_children<EnemyScript>())
        rhino->attackRadius = 0;
    const std::vector<FlyingAi*> birds = level_object(content::beast_mode, 4)->get_components_in_children<FlyingAi>();
    ASSERT_EQ(birds.size(), 1u);
    FlyingAi& vulture = *birds.front();
    vulture.attackRadius = 0; // it circles on, paying the hunter no heed
    FPInventory& inv = player();
    // Its circle brought over the hunter's stand, 10 m up and 20 m ahead, before its first frame.
    const engine::vec3 stand = inv.transform().position();
    const engine::vec3 centre = stand + inv.transform().forward() * 20 + engine::vec3{0, 10, 0};
    vulture.transform().set_position(centre);
    for (std::size_t k = 0; k < vulture.flyingWaypoints.size(); ++k)
        vulture.flyingWaypoints[k]->set_position(centre + engine::vec3{k % 2 == 0 ? 4.0f : -4.0f, 0, 0});
    seconds(1);
    game().TotalKills += 1; // the hunt goes on past this kill
    ASSERT_TRUE(inv.HasActiveWeapon());
    ASSERT_GT(vulture.transform().position().y - stand.y, 5.0f) << "aloft";
    const engine::collider& body = *vulture.object().get_component<engine::collider>();
    // The look controls follow the bird with the muzzle; a tap whenever it is in the sights.
    services::touch_controls& touch = services::touch_controls::current();
    double last_tap = -1;
    for (int f = 0; f < 600 && !vulture.ISDead; ++f) {
        const engine::transform& muzzle = *inv.GetActiveWeaponTransform()->find("Muzzle");
        const engine::vec3 to = body.bounds().center - muzzle.position();
        const auto pitch = [](engine::vec3 d) { return std::atan2(d.y, std::hypot(d.x, d.z)) * 57.29578f; };
        const float yaw_error = (std::atan2(to.x, to.z) - std::atan2(muzzle.forward().x, muzzle.forward().z)) * 57.29578f;
        const float pitch_error = pitch(to) - pitch(muzzle.forward());
        touch.set_axis("Mouse X", std::clamp(yaw_error * 0.05f, -1.0f, 1.0f));
        touch.set_axis("Mouse Y", std::clamp(pitch_error * 0.05f, -1.0f, 1.0f));
        if (std::fabs(yaw_error) < 1 && std::fabs(pitch_error) < 1 && host.time() - last_tap > 0.4) {
            touch.press("Shoot");
            last_tap = host.time();
        }
        host.frame();
    }
    touch.set_axis("Mouse X", 0);
    touch.set_axis("Mouse Y", 0);
    ASSERT_TRUE(vulture.ISDead) << "the rifle's rays reach the bird";
    EXPECT_TRUE(said("hit Wings damage 25 health 35")) << "the wings pass the rifle's hits on";
    EXPECT_TRUE(said("kill Wings"));
    const int before = game().CurrentKills;
    const double died = host.time();
    ASSERT_TRUE(host.run_until([&] { return game().CurrentKills > before; }, FlyingAi::fall_report_seconds + 1));
    EXPECT_LT(host.time() - died, FlyingAi::fall_report_seconds - 1) << "counted as it landed, not by the fall report";
    engine::ray_hit under;
    const engine::vec3 lies = vulture.transform().position();
    ASSERT_TRUE(engine::physics_world::current()->ray_cast(
        lies + engine::vec3{0, 50, 0}, engine::vec3::down(), under, 200,
        {.layer_mask = ~(1 << content::enemy_layer), .triggers = engine::trigger_interaction::ignore}));
    EXPECT_LT(lies.y - under.point.y, 1.5f) << "it lies on the hunting ground";
}

TEST_F(hunting_guns, a_spent_shell_leaves_the_gun_at_a_few_metres_a_second_and_drops_beside_the_hunter) {
    play(content::beast_mode, 0);
    FPInventory& inv = player();
    seconds(1);
    ASSERT_TRUE(inv.HasActiveWeapon());
    const engine::vec3 stand = inv.transform().position();
    services::touch_controls::current().press("Shoot");
    host.frame();
    host.frame();
    std::vector<TarvikFPSRuntime::BulletShell*> thrown;
    for (TarvikFPSRuntime::BulletShell* s : host.world().find_objects_of_type<TarvikFPSRuntime::BulletShell>())
        if (s->object().active_in_hierarchy()) thrown.push_back(s);
    ASSERT_EQ(thrown.size(), 1u) << "one shot, one shell";
    engine::scene_object& shell = thrown.front()->object();
    EXPECT_EQ(shell.layer(), TarvikFPSRuntime::LayerNames::NameToLayer("Weapon"));
    const float speed = shell.get_component<engine::rigid_body>()->velocity().length();
    EXPECT_GT(speed, 1.0f);
    EXPECT_LT(speed, 8.0f) << "a few metres a second, as a spent case leaves the port";
    seconds(1.5);
    const engine::vec3 at = shell.transform().position();
    const float aside = engine::distance(engine::vec3{at.x, 0, at.z}, engine::vec3{stand.x, 0, stand.z});
    EXPECT_LT(aside, 3.0f) << "at the hunter's feet";
    EXPECT_NEAR(at.y, stand.y, 0.2f) << "on the ground";
    EXPECT_GE(shell.get_component<engine::audio_source>()->one_shot_count(), 1) << "it clinks as it lands";
}

TEST_F(hunting_guns, a_shot_at_a_tree_leaves_a_bark_mark_on_it) {
    play(content::beast_mode, 0);
    FPInventory& inv = player();
    seconds(1);
    ASSERT_TRUE(inv.HasActiveWeapon());
    engine::scene_object* tree = host.world().find("CampTree_0");
    ASSERT_NE(tree, nullptr);
    EXPECT_EQ(marks_on(*tree), 0);
    // Eight metres short of the camp's big tree, the muzzle level with a point of its trunk.
    const engine::vec3 stand = tree->transform().position() + engine::vec3{0, 0.05f, -8};
    aim_at(inv, tree->transform().position() + engine::vec3{0, 1.5f, 0}, stand);
    const float muzzle = inv.GetActiveWeaponTransform()->find("Muzzle")->position().y;
    aim_at(inv, tree->transform().position() + engine::vec3{0, muzzle - stand.y, 0}, stand);
    services::touch_controls::current().press("Shoot");
    seconds(0.3);
    EXPECT_TRUE(said_starting("decal Bark Hole ")) << "a bark mark";
    EXPECT_TRUE(said("decal Bark Hole A on CampTree_0") || said("decal Bark Hole B on CampTree_0"));
    EXPECT_EQ(marks_on(*tree), 1) << "on the tree, moving with it";
    seconds(content::impact_mark_seconds - 0.6);
    EXPECT_EQ(marks_on(*tree), 1) << "it stays its time";
    seconds(0.6);
    EXPECT_EQ(marks_on(*tree), 0) << "then back to its pool";
}

TEST_F(hunting_guns, the_ground_takes_its_marks_again_when_the_level_is_played_again) {
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round == 0 ? "first play" : "played again");
        lines.clear();
        play(content::beast_mode, 0);
        FPInventory& inv = player();
        seconds(1);
        EnemyScript& lion = *level_object(content::beast_mode, 0)->get_components_in_children<EnemyScript>().front();
        auto* rifle =
            inv.GetActiveWeaponTransform()->object().get_component<TarvikFPSRuntime::WeaponRayShootingSystem>();
        engine::ray_hit hit;
        ASSERT_TRUE(engine::physics_world::current()->ray_cast(lion.transform().position() + engine::vec3{4, 5, 0},
                                                               {0, -1, 0}, hit, 20.0f,
                                                               {.triggers = engine::trigger_interaction::ignore}));
        ASSERT_EQ(hit.collider->object().name(), "BeastLevel_0_Terrain");
        rifle->GetOnFireHitEvent().invoke(hit);
        EXPECT_TRUE(said("decal Grass Scuff on BeastLevel_0_Terrain") || said_starting("decal Dust Puff"));
    }
}

TEST_F(hunting_guns, the_animals_the_rocks_and_the_ground_take_their_own_marks_from_ready_pools) {
    play(content::beast_mode, 0);
    auto* pools = TarvikFPSRuntime::PoolManager::Instance();
    ASSERT_NE(pools, nullptr);
    for (const char* mark : {"Blood Splash", "Bark Hole A", "Stone Chip B", "Grass Scuff", "Dust Puff A"}) {
        ASSERT_TRUE(pools->ContainsContainer(mark)) << mark;
        EXPECT_EQ(pools->GetPoolContainer(mark)->GetLength(), 12) << mark << ": made as the scene loaded";
    }
    FPInventory& inv = player();
    seconds(1);
    EnemyScript& lion = *level_object(content::beast_mode, 0)->get_components_in_children<EnemyScript>().front();
    lion.isMoving = false;
    lion.FollowWaypoints = false;
    seconds(0.5);
    // Rays that struck the lion, a rock and the ground by the lion, raised as the rifle's hits.
    auto* rifle = inv.GetActiveWeaponTransform()->object().get_component<TarvikFPSRuntime::WeaponRayShootingSystem>();
    auto strike = [&](engine::vec3 from, engine::vec3 way, const std::string& expected) {
        engine::ray_hit hit;
        ASSERT_TRUE(engine::physics_world::current()->ray_cast(from, way, hit, 20.0f,
                                                               {.triggers = engine::trigger_interaction::ignore}));
        ASSERT_EQ(hit.collider->object().name(), expected);
        rifle->GetOnFireHitEvent().invoke(hit);
    };
    const engine::vec3 body = lion.object().get_component<engine::collider>()->bounds().center;
    strike(body + engine::vec3{0, 0, -6}, {0, 0, 1}, lion.object().name());
    EXPECT_TRUE(said("decal Blood Splash on " + lion.object().name()) ||
                said("decal Blood Spray on " + lion.object().name()));
    EXPECT_EQ(marks_on(lion.object()), 1);
    engine::scene_object* rock = host.world().find("BeastLevel_0_Rock_0");
    ASSERT_NE(rock, nullptr);
    strike(rock->get_component<engine::collider>()->bounds().center + engine::vec3{-5, 0, 0}, {1, 0, 0}, rock->name());
    EXPECT_TRUE(said("decal Stone Chip A on BeastLevel_0_Rock_0") || said("decal Stone Chip B on BeastLevel_0_Rock_0"));
    strike(lion.transform().position() + engine::vec3{4, 5, 0}, {0, -1, 0}, "BeastLevel_0_Terrain");
    EXPECT_TRUE(said("decal Grass Scuff on BeastLevel_0_Terrain") || said_starting("decal Dust Puff"))
        << "the painted layer under the point";
}

TEST_F(hunting_guns, marks_made_when_a_pool_runs_dry_are_kept_when_they_come_back) {
    play(content::beast_mode, 0);
    auto* pools = TarvikFPSRuntime::PoolManager::Instance();
    ASSERT_NE(pools, nullptr);
    FPInventory& inv = player();
    seconds(1);
    auto* rifle = inv.GetActiveWeaponTransform()->object().get_component<TarvikFPSRuntime::WeaponRayShootingSystem>();
    engine::scene_object* rock = host.world().find("BeastLevel_0_Rock_0");
    ASSERT_NE(rock, nullptr);
    engine::ray_hit hit;
    ASSERT_TRUE(engine::physics_world::current()->ray_cast(
        rock->get_component<engine::collider>()->bounds().center + engine::vec3{-5, 0, 0}, {1, 0, 0}, hit, 20.0f,
        {.triggers = engine::trigger_interaction::ignore}));
    ASSERT_EQ(hit.collider->object().name(), rock->name());
    // 30 chips at once: one of the rock's two marks has at least 15 out of its pool of 12.
    lines.clear();
    for (int i = 0; i < 30; ++i) rifle->GetOnFireHitEvent().invoke(hit);
    EXPECT_EQ(marks_on(*rock), 30);
    const int a = static_cast<int>(std::count(lines.begin(), lines.end(), "decal Stone Chip A on " + rock->name()));
    seconds(11); // past a mark's 10 s
    EXPECT_EQ(marks_on(*rock), 0);
    // Each pool holds its 12 and every copy it made beyond them: none was destroyed on the way back.
    EXPECT_EQ(pools->GetPoolContainer("Stone Chip A")->GetLength(), std::max(12, a));
    EXPECT_EQ(pools->GetPoolContainer("Stone Chip B")->GetLength(), std::max(12, 30 - a));
}

} // namespace
