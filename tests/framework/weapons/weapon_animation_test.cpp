/*
 * Checks how a weapon in the hand moves, ejects shells, and plays sounds, shakes and zoom
 * animations. Poses are compared with a rest position after simulated time, while sounds and
 * animator states are read from counters and recorded calls. Some tests go through the controls
 * and frames; others call a collision or event handler directly to set its input exactly.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/anim/animator.h"
#include "engine/anim/animator_controller.h"
#include "engine/anim/animator_graph.h"
#include "engine/anim/name_hash.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/collision.h"
#include "engine/physics/sphere_collider.h"
#include "engine/store/memory_store.h"
#include "framework/core/pooling/pool_manager.h"
#include "framework/weapons/animation/bullet_shell.h"
#include "framework/weapons/animation/weapon_animation_event_handler.h"
#include "framework/weapons/animation/weapon_animation_system.h"
#include "framework/weapons/animation/weapon_bullet_shell_effect.h"
#include "framework/weapons/shooting/weapon_ray_shooting_system.h"
#include "services/sound_player.h"
#include "framework/characters/look_rig.h"
#include "weapon_fixture.h"

namespace framework_tests {
namespace {

using TarvikFPSRuntime::BulletShell;
using TarvikFPSRuntime::KickbackProperty;
using TarvikFPSRuntime::WeaponAnimationSystem;

class WeaponAnimationTest : public WeaponFixture {
protected:
    WeaponAnimationSystem& Hands() {
        engine::scene_object& gun = w.create_object("Rifle");
        // Placed before the component is added, so that the system finds this pose as the one to
        // return to. An offset other than zero shows up a system that returns to the origin
        // instead.
        gun.transform().set_local_position(rest);
        return gun.add_component<WeaponAnimationSystem>();
    }
    engine::vec3 rest{0.2f, -0.3f, 0.5f};
};

TEST_F(WeaponAnimationTest, the_default_kickback_moves_the_weapon_a_little_and_brings_it_back) {
    auto& hands = Hands();
    // Sway also moves the weapon, so it is off here to leave the kick as the one source of
    // movement.
    hands.swayEnabled = false;
    float furthest = 0;
    for (int shot = 0; shot < 5; ++shot) {
        hands.AddKickback(KickbackProperty{});
        // Five frames are 0.1 s, too short for a kick to be required to settle, so the next may
        // add to it. The bound of 0.03 is for the sum of five kicks, not for one.
        for (int f = 0; f < 5; ++f) {
            Frames(1);
            const engine::vec3 off = hands.transform().local_position() - rest;
            furthest = std::max({furthest, std::abs(off.x), std::abs(off.y), std::abs(off.z)});
        }
    }
    EXPECT_GT(furthest, 0.0f);
    EXPECT_LE(furthest, 0.03f) << "within the offsets the shots added up to";
    Seconds(2);
    EXPECT_NEAR((hands.transform().local_position() - rest).length(), 0, 1e-4) << "back at rest";
    EXPECT_NEAR(engine::quat::angle(hands.transform().local_rotation(), engine::quat::identity()), 0, 1e-3)
        << "the default kick does not turn the weapon";
}

TEST_F(WeaponAnimationTest, sway_follows_the_look_input_within_its_limit_and_returns) {
    auto& hands = Hands();
    // An input of 1 asks for more than the second value, the limit of 0.05. The weapon moves
    // against the look, so x goes from 0.2 to 0.15.
    hands.swaySystem = {0.1f, 0.05f, 10};
    services::touch_controls::current().set_axis("Mouse X", 1);
    Seconds(2);
    EXPECT_NEAR(hands.transform().local_position().x, rest.x - 0.05f, 1e-4) << "held to maxAmount";
    EXPECT_NEAR(hands.transform().local_position().y, rest.y, 1e-5);
    services::touch_controls::current().set_axis("Mouse X", 0);
    Seconds(2);
    EXPECT_NEAR(hands.transform().local_position().x, rest.x, 1e-4);

    hands.swaySystem.speed = 0;
    services::touch_controls::current().set_axis("Mouse X", 1);
    Seconds(1);
    EXPECT_NEAR(hands.transform().local_position().x, rest.x, 1e-5) << "speed 0 leaves the pose";
    hands.swaySystem.speed = 10;
    // The look input is still 1 and the speed is back at 10, so the switch alone has to keep the
    // weapon at rest.
    hands.UseWeaponSwaySystem(false);
    Seconds(1);
    EXPECT_NEAR(hands.transform().local_position().x, rest.x, 1e-5) << "sway off";
}

TEST_F(WeaponAnimationTest, each_shot_ejects_a_pooled_shell_that_sounds_on_a_hard_landing) {
    engine::scene_object& shellTemplate = w.create_template("Shell");
    shellTemplate.add_component<engine::rigid_body>();
    shellTemplate.add_component<engine::audio_source>();
    auto& shell = shellTemplate.add_component<BulletShell>();
    shell.sound = std::make_shared<engine::audio_clip>("Shell Drop", 0.2f);

    auto& rifle = Gun<TarvikFPSRuntime::WeaponRayShootingSystem>();
    rifle.fireMode = TarvikFPSRuntime::WeaponShootingSystem::FireMode::Single;
    auto& ejector = rifle.object().add_component<TarvikFPSRuntime::WeaponBulletShellEffect>();
    ejector.bulletShell = &shell;
    ejector.throwPoint = rifle.firePoint;
    int thrown = 0;
    rifle.AddOnFireCallback([&] { thrown = 1; });
    rifle.object().set_active(true);
    Hold();
    Frames(1);
    Seconds(0.5);
    Release();
    auto* pool = TarvikFPSRuntime::Singleton<TarvikFPSRuntime::PoolManager>::Instance();
    ASSERT_NE(pool->GetPoolContainer(&shell), nullptr);
    // The pool's length counts shells waiting in it, not those handed out. Zero after five shots,
    // at 0, 0.12, 0.24, 0.36 and 0.48 s, means that none has come back yet.
    EXPECT_EQ(pool->GetPoolContainer(&shell)->GetLength(), 0) << "all in flight";
    EXPECT_EQ(shots, 5);

    BulletShell* flying = w.find_objects_of_type<BulletShell>().front();
    auto* speaker = flying->object().get_component<engine::audio_source>();
    engine::collision landing;
    // The threshold applies to the squared speed: 1.4 squared is 1.96 and stays silent, 1.5
    // squared is 2.25 and sounds. Calling the handler directly gives exact speeds that a falling
    // shell would not.
    landing.relative_velocity = {0, 1.4f, 0};
    flying->on_collision_enter(landing);
    EXPECT_EQ(speaker->one_shot_count(), 0) << "1.96 is below the threshold 2";
    landing.relative_velocity = {0, 1.5f, 0};
    flying->on_collision_enter(landing);
    EXPECT_EQ(speaker->one_shot_count(), 1);
    EXPECT_EQ(thrown, 1);
}

TEST_F(WeaponAnimationTest, animation_events_play_mapped_shakes_by_name_and_sounds) {
    // Nothing here hands this camera shake to the event handler, which has to find it in the world
    // by itself.
    auto& camera = w.create_object("Camera").add_component<TarvikFPSRuntime::CameraShake>();
    engine::scene_object& gun = w.create_object("Rifle");
    auto& speaker = gun.add_component<engine::audio_source>();
    auto mapping = std::make_shared<TarvikFPSRuntime::ShakeMapping>();
    mapping->Add("Bolt", std::make_shared<TarvikFPSRuntime::CameraShake::Shake>(
                             TarvikFPSRuntime::CameraShake::Shake::Target::Position,
                             TarvikFPSRuntime::CameraShake::ShakeProperty(0.1f, 5, 0.3f, nullptr),
                             TarvikFPSRuntime::CameraShake::ShakeProperty()));
    auto& events = gun.add_component<TarvikFPSRuntime::WeaponAnimationEventHandler>();
    events.shakePropertiesMapping = mapping;
    // True means that the method was found by its name, not that a shake was started, so the count
    // is checked separately.
    ASSERT_TRUE(events.call("AddShakeProperty", std::string("Slide")));
    EXPECT_EQ(camera.ShakeCount(), 0u) << "a name the mapping lacks does nothing";
    ASSERT_TRUE(events.call("AddShakeProperty", std::string("Bolt")));
    EXPECT_EQ(camera.ShakeCount(), 1u);
    // A missing clip is accepted and plays nothing, so the two calls leave a count of 1.
    events.PlaySound(nullptr);
    events.PlaySound(std::make_shared<engine::audio_clip>("Bolt Pull", 0.4f));
    EXPECT_EQ(speaker.one_shot_count(), 1);
}

TEST_F(WeaponAnimationTest, a_clip_event_plays_the_sound_it_names_from_the_sound_player_s_clips) {
    static engine::memory_store store; // outlives the world, as the sound player needs
    services::sound_player& sounds = services::sound_player::install(store);
    sounds.clips().add("Bolt Pull", 0.4f);
    engine::scene_object& gun = w.create_object("Sniper");
    auto& speaker = gun.add_component<engine::audio_source>();
    auto& anim = gun.add_component<engine::animator>();
    gun.add_component<TarvikFPSRuntime::WeaponAnimationEventHandler>();
    // The shot's clip works the bolt half a second in; a second event names a clip nobody has.
    engine::animator_controller ctl;
    ctl.name = "Sniper";
    engine::animator_layer_def base;
    base.name = "Base";
    engine::animator_state_def idle;
    idle.name = "Idle";
    engine::animator_state_def fire;
    fire.name = "Fire";
    fire.length = 1;
    // Without looping the bolt event can come once only, so the last count is not raised by a
    // second pass through the clip.
    fire.loop = false;
    fire.events = {{0.5f, "PlaySound", std::string("Bolt Pull")}, {0.8f, "PlaySound", std::string("Slide Rack")}};
    base.states = {idle, fire};
    ctl.layers = {base};
    anim.set_controller(engine::animator_graph::make(ctl));
    Frames(1);
    anim.cross_fade_in_fixed_time("Fire", 0);
    Seconds(0.3);
    EXPECT_EQ(speaker.one_shot_count(), 0);
    // At 0.7 s the first event is past and the second, at 0.8 s, still to come. The final check at
    // 1.2 s lies beyond both.
    Seconds(0.4);
    ASSERT_EQ(speaker.one_shot_count(), 1) << "the bolt, by its name";
    Seconds(0.5);
    EXPECT_EQ(speaker.one_shot_count(), 1) << "a name the clips lack plays nothing";
}

TEST_F(WeaponAnimationTest, the_zoom_control_plays_the_zoom_in_state_and_again_the_zoom_out_state) {
    LookRig rig(w);
    engine::scene_object& gun = w.create_object("Rifle", &rig.camera->object());
    // No controller is set on this animator, so the test reads the calls it records and not a
    // state being played.
    auto& a = gun.add_component<engine::animator>();
    gun.add_component<WeaponAnimationSystem>();
    Frames(1);
    for (const char* state : {"Zoom In", "Zoom Out", "Zoom In"}) {
        const auto before = a.state_calls().total();
        services::touch_controls::current().press("Zoom");
        Frames(1);
        // Exactly one call per press: a weapon that asked for the state on each frame of the zoom,
        // or for both states, would fail here.
        ASSERT_EQ(a.state_calls().total(), before + 1) << state;
        EXPECT_EQ(a.state_calls().back().state, engine::string_to_hash(state));
    }
}

} // namespace
} // namespace framework_tests
