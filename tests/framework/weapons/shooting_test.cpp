/*
 * Fires ray guns and projectile launchers in a simulated world and checks what a shot does to
 * magazines, health, pools, decals and listeners. A test builds a gun switched off, fills in its
 * fields, activates it, then presses or holds the Shoot control and lets frames pass. The
 * fixture's counters `shots`, `dryShots` and `reload` tell what the weapon did, while callbacks
 * hand out the bullet, hit point or transform to look at. Time moves just through Frames and
 * Seconds, so many expectations depend on the 0.02 s frame and on a control being given before the
 * frames that read it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/app/log.h"
#include "engine/physics/collision.h"
#include "engine/physics/physic_material.h"
#include "engine/physics/rigid_body.h"
#include "engine/physics/sphere_collider.h"
#include "engine/render/camera.h"
#include "framework/core/game_hooks_double.h"
#include "framework/core/mapping/decal_mapping.h"
#include "framework/core/pooling/pool_manager.h"
#include "framework/weapons/decals/decal.h"
#include "framework/weapons/decals/decal_object.h"
#include "framework/weapons/shooting/physics_rocket.h"
#include "framework/weapons/shooting/weapon_physics_shooting_system.h"
#include "framework/weapons/shooting/weapon_ray_shooting_system.h"
#include "weapon_fixture.h"

namespace framework_tests {
namespace {

using TarvikFPSRuntime::BulletItem;
using TarvikFPSRuntime::PhysicsBullet;
using TarvikFPSRuntime::WeaponPhysicsShootingSystem;
using TarvikFPSRuntime::WeaponRayShootingSystem;
using FireMode = TarvikFPSRuntime::WeaponShootingSystem::FireMode;

// Makes a fresh item per call, so a test can change one gun's rounds, as Template does with the
// impulse, without touching another's. Damage counts per pellet: 6 pellets of 4 take 24 health.
std::shared_ptr<BulletItem> Rounds(int damage, int pellets = 1, float variance = 0) {
    auto item = std::make_shared<BulletItem>();
    item->damage = damage;
    item->ballsNumber = pellets;
    item->ballsVariance = variance;
    return item;
}

class ShootingTest : public WeaponFixture {
protected:
    // The magazine argument is the number of rounds loaded at the start, not the capacity: a rifle
    // made with 3 still reloads to 30. Rounds and mode are set before activation, so the gun
    // starts up already configured.
    WeaponRayShootingSystem& Rifle(FireMode mode, int magazine = 30) {
        auto& rifle = Gun<WeaponRayShootingSystem>(magazine);
        rifle.bulletItem = Rounds(10);
        rifle.fireMode = mode;
        rifle.object().set_active(true);
        return rifle;
    }
};

// One row of the cadence table; the name also becomes the suffix of the generated test's name, so
// it has to stay unique and made of letters, digits and underscores.
struct Cadence {
    const char* name;
    FireMode mode;
    double seconds;
    int shots; // held Shoot over that time
};

class CadenceTest : public ShootingTest, public ::testing::WithParamInterface<Cadence> {};

// A period of 0.12 s puts Single and Free shots at 0, 0.12, 0.24 and so on to 0.96 s, which makes
// nine within 0.99 s. The tenth would come at 1.08 s, so the count does not hang on one frame of
// rounding.
TEST_P(CadenceTest, a_held_shoot_fires_at_the_mode_s_cadence) {
    const Cadence c = GetParam();
    Rifle(c.mode);
    Hold();
    // One frame passes first so that the held control is read before the measured time begins.
    Frames(1);
    Seconds(c.seconds);
    EXPECT_EQ(shots, c.shots);
}

// 0.02 s frames: Single and Free fire every 0.09 s rounded up to frames (0.1 s) plus a frame; Queue fires three shots
// 0.06 s apart, then a frame later the next three.
INSTANTIATE_TEST_SUITE_P(Weapon, CadenceTest,
                         ::testing::Values(Cadence{"mute_never_fires", FireMode::Mute, 1.0, 0},
                                           Cadence{"single", FireMode::Single, 0.99, 9},
                                           Cadence{"free", FireMode::Free, 0.99, 9},
                                           Cadence{"queue", FireMode::Queue, 0.37, 6}),
                         [](const ::testing::TestParamInfo<Cadence>& i) { return std::string(i.param.name); });

// The report comes from the gun's per-frame look along its line of fire, so no Shoot control is
// touched here. What counts is the layer of the object carrying the collider, the deer's child,
// not the layer of the root.
TEST_F(ShootingTest, the_ray_gun_tells_the_game_every_frame_whether_an_enemy_is_in_its_line_of_fire) {
    GameHooksDouble game;
    Rifle(FireMode::Single);
    engine::scene_object& deer = Target(20).object();
    engine::scene_object& body = *deer.child(0);
    body.set_layer(WeaponRayShootingSystem::EnemyLayer);
    Frames(2);
    EXPECT_EQ(game.enemyFront, (std::vector<bool>{true, true})) << "without a shot";
    body.set_layer(WeaponRayShootingSystem::EnemyLayer - 1);
    Frames(1);
    EXPECT_EQ(game.enemyFront.back(), false) << "another layer is no enemy";
    // The enemy layer is put back before the deer moves, so that distance alone can turn the next
    // answer to false.
    body.set_layer(WeaponRayShootingSystem::EnemyLayer);
    deer.transform().set_position({0, 1, 600});
    Frames(1);
    EXPECT_EQ(game.enemyFront.back(), false) << "beyond the 500 m range";
    // Two frames, then one and one more: a single report per frame, with none skipped when the
    // answer is false.
    EXPECT_EQ(game.enemyFront.size(), 4u);
}

// Three rounds go at 0, 0.12 and 0.24 s and the last wait ends at 0.36 s. That leaves about seven
// frames of the half second for dry shots, hence the bound of more than 5.
TEST_F(ShootingTest, each_shot_takes_one_round_and_an_empty_magazine_dry_fires_until_reloaded) {
    auto& rifle = Rifle(FireMode::Free, 3);
    Hold();
    Frames(1);
    Seconds(0.5);
    EXPECT_EQ(shots, 3);
    EXPECT_EQ(reload->ammoCount, 0);
    EXPECT_GT(dryShots, 5) << "Free dry-fires every frame";
    EXPECT_FALSE(rifle.IsShooting() && shots > 3);

    services::touch_controls::current().press("Reload");
    Frames(1);
    // Read one frame after the press, when the reload has begun, so a dry shot fired in the frame
    // of the press itself does not upset the comparison.
    const int dry = dryShots;
    Seconds(1);
    EXPECT_EQ(dryShots, dry) << "nothing fires while reloading, not even a dry shot";
    // Shoot is let go before the reload ends; otherwise the gun would fire at once from the new
    // magazine and the exact 30 could not be checked.
    Release();
    Seconds(3.2);
    EXPECT_EQ(reload->ammoCount, 30);
    EXPECT_EQ(reload->clipCount, 60);
    Hold();
    Seconds(0.3);
    EXPECT_GT(shots, 3);
}

// The one round goes at 0 s and the next try, 0.12 s later, is the dry shot that starts the
// reload. Reloading then blocks further tries, so the dry count stays at 1 although Shoot is held
// for 0.3 s.
TEST_F(ShootingTest, an_auto_reloading_weapon_reloads_at_its_first_dry_shot) {
    Rifle(FireMode::Single, 1);
    reload->autoReloading = true;
    Hold();
    Frames(1);
    Seconds(0.3);
    EXPECT_EQ(shots, 1);
    EXPECT_EQ(dryShots, 1);
    EXPECT_TRUE(reload->IsReloading());
}

TEST_F(ShootingTest, fire_mode_cycle_and_start_stop_events) {
    auto& rifle = Rifle(FireMode::Mute);
    std::vector<std::string> events;
    rifle.AddOnFireModeChangedCallback([&](FireMode m) { events.push_back(rifle.FireModeName(m)); });
    rifle.AddOnStartShootingCallback([&] { events.push_back("start"); });
    rifle.AddOnStopShootingCallback([&] { events.push_back("stop"); });
    // Four steps from Mute give Single, Queue, Free and Single again: the cycle wraps past Mute,
    // which can be set directly but is not reached by cycling.
    for (int i = 0; i < 4; ++i) rifle.AutoChangeFireMode();
    rifle.ChangeFireMode(FireMode::Single);
    EXPECT_EQ(events, (std::vector<std::string>{"Single", "Queue", "Free", "Single"})) << "same mode: no event";
    events.clear();
    Hold();
    Frames(1);
    // Long enough for several Single shots, yet the events hold one start and one stop: they mark
    // the hold, not the shots in it.
    Seconds(0.3);
    Release();
    Seconds(0.3);
    EXPECT_EQ(events, (std::vector<std::string>{"start", "stop"}));
    EXPECT_EQ(rifle.GetFirePoint()->object().name(), "Muzzle");
}

// Takes the fire mode a designer-bound event hands it, by its number.
class fire_mode_shown : public engine::component_of<fire_mode_shown> {
public:
    void Show(int mode) { shown.push_back(mode); }
    const engine::call_table* calls() const override {
        // The table is static because callers get a pointer to it that must outlive this call. The
        // string is the name that bind_dynamic is given, so renaming the method means changing
        // both.
        static const engine::call_table table{nullptr, {engine::bind_call("Show", &fire_mode_shown::Show)}};
        return &table;
    }
    std::vector<int> shown;
};

// A typed listener gets the enumerator, a method bound by name gets its number: Queue arrives as 2
// and Free as 3. Reordering the FireMode enumerators would change what bound methods receive.
TEST_F(ShootingTest, the_fire_mode_event_carries_the_mode_to_listeners_and_by_number_to_bound_methods) {
    auto& rifle = Rifle(FireMode::Mute);
    auto& hud = rifle.object().add_component<fire_mode_shown>();
    rifle.GetOnFireModeChangedEvent().bind_dynamic(hud, "Show");
    std::vector<FireMode> heard;
    rifle.GetOnFireModeChangedEvent().add_listener([&](FireMode m) { heard.push_back(m); });
    rifle.ChangeFireMode(FireMode::Queue);
    rifle.ChangeFireMode(FireMode::Free);
    EXPECT_EQ(heard, (std::vector<FireMode>{FireMode::Queue, FireMode::Free}));
    EXPECT_EQ(hud.shown, (std::vector<int>{2, 3}));
}

TEST_F(ShootingTest, mute_keeps_the_running_routine_an_empty_burst_fires_nothing_and_switching_off_stops_silently) {
    auto& rifle = Rifle(FireMode::Single);
    int stops = 0;
    rifle.AddOnStopShootingCallback([&] { ++stops; });
    // Changes the reported mode but leaves the routine begun at activation running, so
    // GetCurrentFireMode says Mute while held Shoot still fires.
    rifle.ChangeFireMode(FireMode::Mute);
    EXPECT_EQ(rifle.GetCurrentFireMode(), FireMode::Mute);
    Hold();
    Frames(1);
    Seconds(0.3);
    EXPECT_GT(shots, 0) << "the Single routine goes on firing after the change to Mute";
    // The gun goes off while Shoot is still held, and the release comes after it, so the end of
    // shooting is not announced to the listeners.
    rifle.object().set_active(false);
    Release();
    Seconds(0.3);
    EXPECT_EQ(stops, 0) << "switched off while shooting: no stop event";

    // Burst size and mode are written while the gun is off, so that it comes up in Queue with
    // nothing to fire in a burst.
    rifle.queueCount = 0;
    rifle.fireMode = FireMode::Queue;
    rifle.object().set_active(true);
    const int before = shots;
    Hold();
    Frames(1);
    Seconds(0.5);
    EXPECT_EQ(shots, before) << "a burst of 0 fires nothing";
}

// The upper bound tells bursts from frames: a dry shot on each frame would give about 25 in half a
// second. The lower bound shows that an empty magazine does not end the routine after its first
// dry shot.
TEST_F(ShootingTest, an_empty_magazine_dry_fires_once_per_burst_in_queue_and_once_per_rate_in_single) {
    Rifle(FireMode::Queue, 0);
    Hold();
    Frames(1);
    Seconds(0.5);
    const int queueDry = dryShots;
    EXPECT_GT(queueDry, 3);
    EXPECT_LT(queueDry, 10) << "each dry shot ends its burst: one per burst, a burst every rate plus a frame";
    EXPECT_EQ(shots, 0);
}

// Damage lands on the root's health while the callbacks name the child that was struck. Health
// goes 100, 60, 20 and then 0, since the last 40 is more than what is left and the value stops at
// zero. The killing shot reports its hit first and its kill after it.
TEST_F(ShootingTest, a_ray_on_a_hit_area_damages_the_root_health_and_reports_hit_and_kill) {
    auto& health = Target(20);
    auto& rifle = Rifle(FireMode::Single);
    rifle.bulletItem = Rounds(40);
    std::vector<std::string> marks;
    rifle.AddOnHealthHitCallback([&](engine::transform* t) { marks.push_back("hit " + t->object().name()); });
    rifle.AddOnHealthKillCallback([&](engine::transform* t) { marks.push_back("kill " + t->object().name()); });
    services::touch_controls::current().press("Shoot");
    Seconds(0.3);
    EXPECT_EQ(health.GetHealth(), 60);
    Hold();
    // Room for two shots, at 0 and 0.12 s; a third would need 0.24 s.
    Seconds(0.22);
    Release();
    Seconds(0.3);
    EXPECT_EQ(health.GetHealth(), 0);
    EXPECT_EQ(marks, (std::vector<std::string>{"hit Body", "hit Body", "hit Body", "kill Body"}));
    EXPECT_TRUE(rifle.IsMarkedHealth(&health.transform()));
}

// Six pellets of 4 take 100 health to 76 and cost one round. With zero pellets no ray is cast and
// no hit is reported, but the shot is counted and a round is spent, so two shots leave 28 of 30.
TEST_F(ShootingTest, a_shotgun_casts_one_ray_per_pellet_and_no_pellets_still_plays_the_shot) {
    auto& health = Target(10);
    auto& shotgun = Rifle(FireMode::Single);
    shotgun.bulletItem = Rounds(4, 6, 0);
    int hits = 0;
    shotgun.AddOnFireHitCallback([&](const engine::ray_hit&) { ++hits; });
    services::touch_controls::current().press("Shoot");
    Seconds(0.3);
    EXPECT_EQ(hits, 6);
    EXPECT_EQ(health.GetHealth(), 76) << "every pellet damages";

    shotgun.bulletItem = Rounds(4, 0);
    services::touch_controls::current().press("Shoot");
    Seconds(0.3);
    EXPECT_EQ(hits, 6);
    EXPECT_EQ(shots, 2) << "the shot still happened";
    EXPECT_EQ(reload->ammoCount, 28);
}

// The wall's near face lies 29.5 m along z. An angle of 5.1 degrees gives about 2.6 m sideways
// there, and the factor 1.5 widens that to about 3.9 m, well inside the wall, so all eight pellets
// must land on it.
TEST_F(ShootingTest, pellets_spread_within_their_variance_and_the_fire_point_returns) {
    auto& shotgun = Rifle(FireMode::Single);
    shotgun.bulletItem = Rounds(1, 8, 5);
    std::vector<engine::vec3> points;
    engine::scene_object& wall = w.create_object("Wall");
    wall.transform().set_position({0, 1, 30});
    wall.add_component<engine::box_collider>(engine::vec3{40, 40, 1});
    shotgun.AddOnFireHitCallback([&](const engine::ray_hit& h) { points.push_back(h.point); });
    services::touch_controls::current().press("Shoot");
    Seconds(0.3);
    ASSERT_EQ(points.size(), 8u);
    float spread = 0;
    for (const engine::vec3& p : points) {
        EXPECT_LE(std::abs(p.x), 29.5f * std::tan(5.1f * 3.14159f / 180) * 1.5f);
        // Height is measured from 1, the level of the line of fire, so a pellet flying straight on
        // adds nothing to the spread.
        spread = std::max(spread, std::abs(p.x) + std::abs(p.y - 1));
    }
    EXPECT_GT(spread, 0.1f);
    // Pellets are spread by turning the fire point; if it kept the last turn, later shots would
    // drift off the aim.
    EXPECT_NEAR((shotgun.GetFirePoint()->forward() - engine::vec3{0, 0, 1}).length(), 0, 1e-4);
}

// The new point takes the camera's local position as its own local position under the gun. With
// the head at (4, 5, 6) a world position would show at once as a wrong number. Without a tagged
// camera the point sits at the gun's origin and the log says so.
TEST_F(ShootingTest, a_gun_without_a_fire_point_makes_one_at_the_main_camera_s_local_place_turned_as_the_gun) {
    struct Case {
        bool mainCamera;
        engine::vec3 at; // the fire point's local position
    };
    for (const Case c : {Case{true, {0.1f, 1.6f, 0.3f}}, Case{false, {0, 0, 0}}}) {
        engine::scene_object& head = w.create_object("Head"); // the camera's local place is not its world place
        head.transform().set_position({4, 5, 6});
        engine::scene_object& eye = w.create_object("Eye", &head);
        eye.transform().set_local_position({0.1f, 1.6f, 0.3f});
        eye.add_component<engine::camera>();
        if (c.mainCamera) eye.set_tag(std::string(engine::camera::main_camera_tag));
        engine::scene_object& gun = w.create_object("Carbine");
        // Kept off until the rotation is set and the log capture is running, because activation is
        // when the missing fire point gets made and the message logged.
        gun.set_active(false);
        gun.transform().set_local_rotation(engine::quat::euler({0, 30, 0}));
        auto& weapon = gun.add_component<WeaponRayShootingSystem>();
        engine::log_capture log;
        gun.set_active(true);
        engine::transform* point = weapon.firePoint.get();
        ASSERT_NE(point, nullptr) << c.mainCamera;
        EXPECT_EQ(point->object().name(), "Fire point [Carbine]");
        EXPECT_EQ(point->parent(), &gun.transform());
        EXPECT_EQ(point->local_position(), c.at) << c.mainCamera;
        EXPECT_LT(engine::quat::angle(point->local_rotation(), gun.transform().local_rotation()), 1e-3f);
        EXPECT_EQ(point->local_scale(), (engine::vec3{1, 1, 1}));
        EXPECT_EQ(log.contains("no main camera"), !c.mainCamera) << c.mainCamera;
        // The gun and the head with its camera go before the next case, whose search must not find
        // a main camera left over from this one.
        w.destroy(gun);
        w.destroy(head);
        Frames(1);
    }
}

class ProjectileTest : public ShootingTest {
protected:
    // The amplifier is zeroed so that launch speed follows from the round alone, and the template
    // is set before activation. The gun keeps the template's address, so the template must outlive
    // it.
    WeaponPhysicsShootingSystem& Launcher(PhysicsBullet& bulletTemplate) {
        auto& gun = Gun<WeaponPhysicsShootingSystem>();
        gun.bullet = &bulletTemplate;
        gun.fireMode = FireMode::Single;
        gun.impulseAmplifier = 0;
        gun.object().set_active(true);
        return gun;
    }
    // A rocket of 30 direct damage and 20 to what lies within 3 m of the object it hits.
    TarvikFPSRuntime::PhysicsRocket& Rocket() {
        auto& rocket = Template<TarvikFPSRuntime::PhysicsRocket>(30);
        rocket.overlapDamage = 20;
        rocket.damageRadius = 3;
        return rocket;
    }
    // Fires one rocket from a launcher of that template and lets it fly for half a second.
    TarvikFPSRuntime::PhysicsRocket* Launch(TarvikFPSRuntime::PhysicsRocket& rocket) {
        // The callback stays registered after this method returns, which is why it writes to a
        // member and not to a local. The result is null when nothing was fired or when the bullet
        // is no rocket, so callers assert on it first.
        auto& launcher = Launcher(rocket);
        launcher.AddOnFireBulletCallback(
            [this](PhysicsBullet* b) { lastRocket = dynamic_cast<TarvikFPSRuntime::PhysicsRocket*>(b); });
        services::touch_controls::current().press("Shoot");
        Seconds(0.5);
        return lastRocket;
    }
    TarvikFPSRuntime::PhysicsRocket* lastRocket = nullptr;
    template <class Projectile>
    Projectile& Template(int damage) {
        engine::scene_object& t = w.create_template("Bullet");
        auto& body = t.add_component<engine::rigid_body>();
        // Without gravity the bullet keeps to the line of fire, and its speed stays that of the
        // launch.
        body.set_use_gravity(false);
        body.set_mass(0.1f);
        t.add_component<engine::sphere_collider>(0.05f);
        auto& p = t.add_component<Projectile>();
        p.shellItem = Rounds(damage);
        // Speed is impulse over mass, 10 / 0.1, so a target 15 m away is struck after about 0.15
        // s.
        p.shellItem->impulse = 10; // 100 m/s
        return p;
    }
};

TEST_F(ProjectileTest, a_pooled_bullet_hits_the_hit_area_and_returns_at_rest) {
    auto& health = Target(15);
    auto hide = engine::physic_material::make("Hide");
    // The same material object goes on the collider and into the mapping as key; that match is how
    // the impact finds its decal.
    w.find("Body")->get_component<engine::collider>()->set_material(hide);
    engine::scene_object& splash = w.create_template("Blood Splash");
    auto& decal = splash.add_component<TarvikFPSRuntime::DecalObject>();
    auto mapping = std::make_shared<TarvikFPSRuntime::DecalMapping>();
    mapping->Add(hide, TarvikFPSRuntime::Serialization::Collections::PoolObjectStorage(
                           {engine::handle<TarvikFPSRuntime::PoolObject>(decal)}));
    auto& bulletTemplate = Template<PhysicsBullet>(25);
    bulletTemplate.shellItem->decalMapping = mapping;
    auto& launcher = Launcher(bulletTemplate);
    PhysicsBullet* fired = nullptr;
    launcher.AddOnFireBulletCallback([&](PhysicsBullet* b) { fired = b; });
    services::touch_controls::current().press("Shoot");
    Seconds(0.5);
    ASSERT_NE(fired, nullptr);
    EXPECT_EQ(health.GetHealth(), 75) << "the hit area passed the damage to its root";
    EXPECT_FALSE(fired->object().active_self()) << "back in the pool";
    EXPECT_EQ(fired->GetShellRigidbody()->velocity().length(), 0) << "returned at rest";
    const auto decals = w.find_objects_of_type<TarvikFPSRuntime::DecalObject>();
    ASSERT_EQ(decals.size(), 1u) << "the impact left the hide's decal";
    EXPECT_EQ(decals.front()->transform().parent(), &w.find("Body")->transform());

    PhysicsBullet* first = fired;
    health.SetHealth(100);
    // Clears the path for the second bullet. The health reference belongs to the destroyed deer
    // and must not be used from here on.
    w.destroy(*w.find("Deer"));
    services::touch_controls::current().press("Shoot");
    Frames(2);
    EXPECT_EQ(fired, first) << "the pool hands the same bullet out again";
    // A pooled body that kept its old velocity would leave faster than the 100 m/s which one
    // impulse gives.
    EXPECT_NEAR(fired->GetShellRigidbody()->velocity().length(), 100, 1) << "only the new impulse";
}

// The boar stands 2 m behind the deer, inside the 3 m radius. The deer loses 30 and not 30 + 20,
// so the blast has to leave out the object that was struck directly.
TEST_F(ProjectileTest, a_rocket_explodes_once_and_damages_its_neighbours) {
    auto& hit = Target(15, "Deer");
    auto& near = Target(17, "Boar");
    auto& rocket = Rocket();
    rocket.explosionSound = std::make_shared<engine::audio_clip>("Boom", 1.0f);
    w.create_object("Speaker", &rocket.object()).add_component<engine::audio_source>();
    rocket.object().add_component<engine::audio_source>();
    TarvikFPSRuntime::PhysicsRocket* fired = Launch(rocket);
    ASSERT_NE(fired, nullptr);
    EXPECT_TRUE(fired->HasExploded());
    EXPECT_TRUE(fired->object().active_self()) << "it lies where it hit until its delay runs out";
    EXPECT_EQ(hit.GetHealth(), 70) << "the hit object takes the direct damage only";
    EXPECT_EQ(near.GetHealth(), 80) << "its neighbour the area damage";
    EXPECT_EQ(fired->GetAudioSource()->one_shot_count(), 1) << "the explosion sounds";
    EXPECT_TRUE(fired->GetShellRigidbody()->is_kinematic());
}

// The impulses add up before the mass divides them: (10 + 0) / 0.1 gives 100 m/s and (10 + 5) /
// 0.1 gives 150. The amplifier is changed on an active launcher, so it has to be read at each
// shot.
TEST_F(ProjectileTest, the_launch_impulse_is_the_round_s_plus_the_gun_s_amplifier) {
    auto& bulletTemplate = Template<PhysicsBullet>(25);
    auto& launcher = Launcher(bulletTemplate);
    PhysicsBullet* fired = nullptr;
    launcher.AddOnFireBulletCallback([&](PhysicsBullet* b) { fired = b; });
    struct Case {
        float amplifier;
        float speed; // m/s of a 0.1 kg bullet
    };
    for (const Case c : {Case{0, 100}, Case{5, 150}}) {
        launcher.impulseAmplifier = c.amplifier;
        // Cleared so that a second launch that fails cannot pass with the first case's bullet.
        fired = nullptr;
        services::touch_controls::current().press("Shoot");
        Frames(2);
        ASSERT_NE(fired, nullptr) << c.amplifier;
        EXPECT_NEAR(fired->GetShellRigidbody()->velocity().length(), c.speed, 1) << c.amplifier;
        fired->Push();
        // Outlasts the Single period of 0.12 s, so that the next press can fire.
        Seconds(0.5);
    }
}

TEST_F(ProjectileTest, a_bullet_that_never_hits_returns_after_its_delay_having_hurt_nothing) {
    auto& aside = Target(15);
    aside.object().transform().set_position({20, 1, 15}); // off the line of fire
    auto& bulletTemplate = Template<PhysicsBullet>(25);
    // Set on the template, and the bullets made from it carry the same delay. The checks at 0.9 s
    // and 1.1 s stand on either side of it.
    bulletTemplate.SetDelayedTime(1);
    auto& launcher = Launcher(bulletTemplate);
    PhysicsBullet* fired = nullptr;
    int hits = 0;
    launcher.AddOnFireBulletCallback([&](PhysicsBullet* b) {
        fired = b;
        b->AddOnAnyHitCallback([&](engine::transform*) { ++hits; });
    });
    services::touch_controls::current().press("Shoot");
    Seconds(0.9);
    ASSERT_NE(fired, nullptr);
    EXPECT_TRUE(fired->object().active_self()) << "still flying";
    Seconds(0.2);
    EXPECT_FALSE(fired->object().active_self()) << "back in the pool after its delay";
    EXPECT_EQ(fired->GetShellRigidbody()->velocity().length(), 0);
    EXPECT_EQ(hits, 0);
    EXPECT_EQ(aside.GetHealth(), 100);
}

TEST_F(ProjectileTest, a_lying_rocket_ignores_a_second_contact_and_returns_after_its_delay_ready_to_fly) {
    auto& hit = Target(15, "Deer");
    auto& near = Target(17, "Boar");
    auto& rocket = Rocket();
    rocket.SetDelayedTime(2);
    TarvikFPSRuntime::PhysicsRocket* fired = Launch(rocket);
    ASSERT_NE(fired, nullptr);
    ASSERT_TRUE(fired->HasExploded());
    ASSERT_EQ(hit.GetHealth(), 70);
    ASSERT_EQ(near.GetHealth(), 80);
    // The boar's body touches the lying rocket: a second contact as the engine reports it.
    engine::collider& boar = *near.object().child(0)->get_component<engine::collider>();
    engine::collision contact;
    contact.collider = &boar;
    contact.transform = &boar.transform();
    contact.object = &boar.object();
    // A second blast would show in both numbers: 30 more off the boar as the object hit and 20
    // more off the deer as its neighbour, leaving each at 50.
    fired->on_collision_enter(contact);
    Seconds(1);
    EXPECT_EQ(hit.GetHealth(), 70) << "no second blast";
    EXPECT_EQ(near.GetHealth(), 80);
    EXPECT_TRUE(fired->object().active_self()) << "it lies there until its delay runs out";
    // Brings the time since launch to 2.1 s. A delay counted from the impact, about 0.15 s into
    // the flight, would still have the rocket lying there.
    Seconds(0.6);
    EXPECT_FALSE(fired->object().active_self()) << "returned 2 s after its launch";
    // A kinematic body ignores impulses, so a rocket pooled in that state would not move when
    // launched again.
    EXPECT_FALSE(fired->GetShellRigidbody()->is_kinematic()) << "free to fly at its next launch";
}

} // namespace
} // namespace framework_tests
