// Grabbing physics objects: "F" grabs what the camera looks at within reach and drops it, "Shoot" throws it; the
// held object follows the hold point and breaks loose when hit hard or dragged too far.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/input/input_state.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/collision.h"
#include "engine/physics/rigid_body.h"
#include "engine/physics/sphere_collider.h"
#include "framework/characters/health/character_health.h"
#include "framework/characters/ragdoll/dynamic_ragdoll.h"
#include "framework/core/framework_fixture.h"
#include "framework/weapons/grab/grab_joint.h"
#include "framework/weapons/grab/grab_report.h"
#include "framework/weapons/grab/grabbing_system.h"
#include "framework/weapons/inventory/fp_inventory.h"
#include "framework/weapons/inventory/weapon_identifier.h"
#include "services/touch_controls.h"

namespace framework_tests {
namespace {

using engine::key_code;
using engine::vec3;
using TarvikFPSRuntime::GrabbingSystem;
using TarvikFPSRuntime::GrabJoint;
using TarvikFPSRuntime::InventoryGroup;
using Lines = std::vector<std::string>;

// Callbacks append to `lines` in the order they fire, so a test can check both what happened and
// in which order. The raw pointers refer to objects owned by the world and are filled in by SetUp.
class GrabTest : public FrameworkFixture {
protected:
    // The player at the origin on a field, its camera at 1.6 m looking along +z, a rifle and a pistol drawn by keys,
    // the rifle up at the start.
    void SetUp() override {
        engine::scene_object& field = w.create_object("Field");
        field.transform().set_position({0, -0.5f, 0});
        field.add_component<engine::box_collider>(vec3{100, 1, 100});
        player = &w.create_object("Player");
        // The player stays inactive until all its components and their fields are filled in, so
        // that nothing goes live with a missing camera, container or weapon group.
        player->set_active(false);
        health = &player->add_component<TarvikFPSRuntime::CharacterHealth>();
        source = &player->add_component<engine::audio_source>();
        camera = &w.create_object("Camera", player);
        camera->transform().set_local_position({0, 1.6f, 0});
        engine::scene_object& container = w.create_object("Weapons", camera);
        auto rifleItem = std::make_shared<TarvikFPSRuntime::WeaponItem>();
        rifleItem->SetGroup("Guns");
        auto pistolItem = std::make_shared<TarvikFPSRuntime::WeaponItem>();
        pistolItem->SetGroup("Guns");
        rifle = &w.create_object("Rifle", &container);
        // The same item pointer goes into the weapon's identifier and into the key slot below;
        // this shared item is what ties the key to the object in the container.
        rifle->add_component<TarvikFPSRuntime::WeaponIdentifier>().item = rifleItem;
        rifle->set_active(false);
        pistol = &w.create_object("Pistol", &container);
        pistol->add_component<TarvikFPSRuntime::WeaponIdentifier>().item = pistolItem;
        pistol->set_active(false);
        inventory = &player->add_component<TarvikFPSRuntime::FPInventory>();
        inventory->weaponsContainer = &container.transform();
        inventory->groups = {
            InventoryGroup("Guns", std::make_shared<InventoryGroup::Slots>(InventoryGroup::Slots{
                                       {key_code::digit1, rifleItem}, {key_code::digit2, pistolItem}}))};
        inventory->startWeaponKey = key_code::digit1;
        hands = &player->add_component<GrabbingSystem>();
        hands->playerCamera = &camera->transform();
        hands->attachBody = &camera->transform();
        hands->throwSound = std::make_shared<engine::audio_clip>("whoosh", 0.3f);
        hands->AddOnGrabCallback([this](engine::scene_object* o) { lines.push_back("grab " + o->name()); });
        hands->AddOnDropCallback([this] { lines.push_back("drop"); });
        hands->AddOnThrowCallback([this] { lines.push_back("throw"); });
        player->set_active(true);
        // One frame lets the start weapon be drawn, so the tests begin with the rifle in hand.
        Frames(1);
    }
    // A 2 kg crate of 0.6 m at distance z ahead at the camera's height, floating until it is first let go (its
    // gravity comes on then, as for any dropped object).
    GrabJoint& Crate(float z, const char* name = "Crate") {
        engine::scene_object& o = w.create_object(name);
        o.transform().set_position({0, 1.6f, z});
        // The box reaches 0.3 m from its centre, so the face towards the camera is at z - 0.3: a
        // crate at 1.2 is 0.9 m away, one at 2.2 is 1.9 m away.
        o.add_component<engine::box_collider>(vec3{0.6f, 0.6f, 0.6f});
        auto& body = o.add_component<engine::rigid_body>();
        body.set_mass(2);
        body.set_use_gravity(false);
        return o.add_component<GrabJoint>();
    }
    // The press is followed by one frame because the button is read during a frame; when this
    // returns, the grab, drop or throw has been handled.
    void Press(const char* button) {
        services::touch_controls::current().press(button);
        Frames(1);
    }
    engine::rigid_body& Body(GrabJoint& joint) { return *joint.GetObjectRigidbody(); }

    engine::scene_object* player = nullptr;
    engine::scene_object* camera = nullptr;
    engine::scene_object* rifle = nullptr;
    engine::scene_object* pistol = nullptr;
    TarvikFPSRuntime::CharacterHealth* health = nullptr;
    TarvikFPSRuntime::FPInventory* inventory = nullptr;
    engine::audio_source* source = nullptr;
    GrabbingSystem* hands = nullptr;
    Lines lines;
};

TEST_F(GrabTest, f_grabs_only_within_reach_and_the_held_crate_floats_to_the_hold_point_with_the_weapon_away) {
    GrabJoint& far = Crate(2.2f, "Far");
    Press("F");
    EXPECT_FALSE(hands->IsGrabbing()) << "its face 1.9 m off: out of reach";
    ASSERT_TRUE(lines.empty());
    // Removes the first crate so that the nearer one is the only thing left to grab, and the
    // single line expected below can only be its own.
    w.destroy(far.object());
    GrabJoint& crate = Crate(1.2f);
    ASSERT_TRUE(rifle->active_self());
    Press("F");
    EXPECT_TRUE(hands->IsGrabbing());
    EXPECT_EQ(lines, Lines{"grab Crate"});
    EXPECT_FALSE(Body(crate).use_gravity());
    EXPECT_TRUE(Body(crate).freeze_rotation());
    Seconds(1.5);
    EXPECT_FALSE(rifle->active_self()) << "hidden while holding";
    // The expected point is the hold offset added to the camera: (0, 1.6, 0) + (-0.35, -0.5, 2) =
    // (-0.35, 1.1, 2). The crate started at (0, 1.6, 1.2), so it must really have travelled there.
    EXPECT_LT(engine::vec3::distance(crate.transform().position(), {-0.35f, 1.1f, 2}), 0.05f)
        << "the anchor, in the camera's space";
}

TEST_F(GrabTest, f_again_drops_it_from_rest_to_fall_and_the_weapon_stays_away) {
    GrabJoint& crate = Crate(1.2f);
    Press("F");
    // A second is enough for the crate to settle at the hold point; let go while still moving, it
    // would not fall from rest.
    Seconds(1);
    Press("F");
    EXPECT_FALSE(hands->IsGrabbing());
    EXPECT_EQ(lines.back(), "drop");
    EXPECT_TRUE(Body(crate).use_gravity());
    EXPECT_FALSE(Body(crate).freeze_rotation());
    const float height = crate.transform().position().y;
    Seconds(0.2);
    // A fall of 0.2 s from rest covers 0.5 * 9.81 * 0.04 = 0.196 m. Leftover speed from the hold
    // would show up as a difference.
    EXPECT_NEAR(crate.transform().position().y, height - 0.5f * 9.81f * 0.2f * 0.2f, 0.05f) << "from rest";
    Seconds(1);
    // A drop leaves the hands empty, unlike a throw, which brings the rifle back; 1.2 s have
    // passed, more than the half second the throw test allows for that.
    EXPECT_FALSE(rifle->active_self());
}

TEST_F(GrabTest, shoot_throws_it_along_the_camera_with_the_throw_force_and_brings_the_weapon_back) {
    GrabJoint& crate = Crate(1.2f);
    Press("Shoot");
    EXPECT_TRUE(lines.empty()) << "Shoot while not holding is not this component's";
    Press("F");
    Seconds(1);
    // The camera turns only after the crate has settled along +z, so a velocity along +x shows
    // that the throw takes the direction the camera has at the moment of the press.
    camera->transform().set_local_rotation(engine::quat::euler(0, 90, 0)); // looking along +x
    Press("Shoot");
    EXPECT_EQ(lines.back(), "throw");
    EXPECT_FALSE(hands->IsGrabbing());
    EXPECT_EQ(source->one_shot_count(), 1);
    Frames(1);
    EXPECT_NEAR(Body(crate).velocity().x, 10, 0.3f) << "an impulse of 20 on 2 kg";
    EXPECT_NEAR(Body(crate).velocity().z, 0, 0.3f);
    Seconds(0.5);
    EXPECT_TRUE(rifle->active_self()) << "the hidden weapon is back";
}

TEST_F(GrabTest, a_held_crate_stuck_behind_a_wall_breaks_loose_once_the_player_is_two_and_a_half_metres_off) {
    GrabJoint& crate = Crate(1.2f);
    Press("F");
    Seconds(1);
    // Walks backwards only, 0.02 m a frame, so that the crate is dragged along gradually instead
    // of being left behind by a jump. The last position set is still above z, up to one step short
    // of it.
    auto walkTo = [&](float z) {
        for (float at = player->transform().position().z; at > z; at -= 0.02f) {
            player->transform().set_position({0, 0, at});
            Frames(1);
        }
    };
    walkTo(-1);
    EXPECT_TRUE(hands->IsGrabbing()) << "it follows the player";
    // The wall appears between player and crate once the crate hangs near z = 1. It fills z
    // 0.3..0.5, so a crate pressed against its far side has its centre near 0.5 + 0.3 = 0.8.
    engine::scene_object& wall = w.create_object("Wall");
    wall.transform().set_position({0, 1, 0.4f});
    wall.add_component<engine::box_collider>(vec3{4, 4, 0.2f});
    walkTo(-1.35f);
    // The distance counts from the player's origin, not the camera: offsets of about 0.35, 1.1 and
    // 0.8 + 1.35 = 2.15 give 2.44 m.
    EXPECT_TRUE(hands->IsGrabbing()) << "pressed on the wall, 2.44 m off";
    EXPECT_GT(crate.transform().position().z, 0.75f) << "held back by the wall";
    // With the crate still at z = 0.8 the offset along z grows to about 2.4, which makes some 2.66
    // m and passes the limit of 2.5.
    walkTo(-1.6f);
    EXPECT_FALSE(hands->IsGrabbing());
    EXPECT_EQ(lines.back(), "drop");
    EXPECT_TRUE(Body(crate).use_gravity());
}

TEST_F(GrabTest, a_collision_of_fifteen_m_per_s_breaks_the_hold_and_stops_a_loose_crate_but_a_slower_one_does_not) {
    GrabJoint& crate = Crate(1.2f);
    Press("F");
    Seconds(1);
    // Fires a ball at the crate from 2 m to its side, aimed at where the crate is when this is
    // called. The gap between the surfaces is 2 - 0.3 - 0.1 = 1.6 m, crossed in 0.16 s at 10 m/s
    // and 0.1 s at 16 m/s, well inside the waits below.
    auto ball = [&](float speed) {
        engine::scene_object& b = w.create_object("Ball");
        const vec3 at = crate.transform().position() + vec3{2, 0, 0};
        b.transform().set_position(at);
        b.add_component<engine::sphere_collider>(0.1f);
        auto& body = b.add_component<engine::rigid_body>();
        body.set_use_gravity(false);
        body.set_velocity({-speed, 0, 0});
        return &b;
    };
    engine::scene_object* slow = ball(10);
    Seconds(0.4);
    EXPECT_TRUE(hands->IsGrabbing()) << "10 m/s";
    // Clears the first ball away so that the second one meets the crate alone.
    w.destroy(*slow);
    ball(16);
    Seconds(0.3);
    EXPECT_FALSE(hands->IsGrabbing()) << "16 m/s";
    EXPECT_EQ(lines.back(), "drop");

    // Loose crates hit by light stones: only the hard hit stops one.
    auto hit = [&](GrabJoint& loose, float stoneSpeed) {
        // Crate and stone run towards each other, so their speeds add up: the stone starts 1.5 m
        // ahead on the crate's path and flies back along +z.
        Body(loose).set_velocity({0, 0, -6});
        engine::scene_object& b = w.create_object("Stone");
        b.transform().set_position(loose.transform().position() + vec3{0, 0, -1.5f});
        b.add_component<engine::sphere_collider>(0.1f);
        auto& stone = b.add_component<engine::rigid_body>();
        // At a thousandth of a kilogram the stone can change the 2 kg crate's speed by only about
        // 0.02 m/s, so a crate that stops was stopped by the break rule and not by the impact
        // itself.
        stone.set_mass(0.001f);
        stone.set_use_gravity(false);
        stone.set_velocity({0, 0, stoneSpeed});
    };
    // Neither crate has been grabbed, so gravity is still off and their motion stays along z. They
    // start 12 m apart and travel at most 1.8 m in the 0.3 s, too little to meet.
    GrabJoint& struck = Crate(6, "Struck");
    GrabJoint& grazed = Crate(-6, "Grazed");
    hit(struck, 12);
    hit(grazed, 3);
    Seconds(0.3);
    EXPECT_LT(std::abs(Body(struck).velocity().z), 0.3f) << "18 m/s of closing speed: it loses its velocity";
    EXPECT_NEAR(Body(grazed).velocity().z, -6, 0.3f) << "9 m/s: it keeps it";
}

// The crate is not held here: the break callback answers to the collision alone, whether or not
// someone is grabbing.
TEST_F(GrabTest, a_knock_of_exactly_the_break_speed_breaks_a_crate_loose_a_hair_slower_does_not) {
    GrabJoint& crate = Crate(1.2f);
    int breaks = 0;
    crate.AddOnBreakCallback([&] { ++breaks; });
    Frames(1);
    struct Knock {
        vec3 relative; // m/s: its length counts, 15 exactly as a 3-4-5 triangle
        int breaks;    // so far
    };
    // The count carries over from one knock to the next, hence 0, 1, 2. The first is sqrt(81 +
    // 143.76) = 14.99 and falls short, the second is exactly 15, so the limit itself counts, and
    // the third shows that direction and sign do not matter.
    for (const Knock k : {Knock{{9, 11.99f, 0}, 0}, Knock{{9, 12, 0}, 1}, Knock{{0, 0, -15}, 2}}) {
        engine::collision contact;
        contact.relative_velocity = k.relative;
        // Calling the handler directly gives an exact relative velocity, which a simulated
        // collision could not promise.
        crate.on_collision_enter(contact);
        EXPECT_EQ(breaks, k.breaks) << k.relative.x << " " << k.relative.y << " " << k.relative.z;
    }
}

TEST_F(GrabTest, grabs_drops_throws_and_breaks_are_report_lines_and_raise_the_designer_events) {
    Lines report;
    int grabs = 0, drops = 0, throws = 0;
    hands->onGrabEvent.add_listener([&] { ++grabs; });
    hands->onDropEvent.add_listener([&] { ++drops; });
    hands->onThrowEvent.add_listener([&] { ++throws; });
    TarvikFPSRuntime::GrabReport::AddObserver([&](std::string_view l) { report.emplace_back(l); });
    GrabJoint& crate = Crate(1.2f);
    Press("F");
    Frames(5);
    Press("F");
    // Grabbing by call skips the camera's aim and the reach, so it works wherever the dropped
    // crate has got to.
    hands->Grab(&crate);
    Press("Shoot");
    hands->Grab(&crate);
    // Jumping 5 m back puts the player far beyond the 2.5 m limit in one go; the frames after it
    // let the hold notice and break.
    player->transform().set_position({0, 0, -5});
    Frames(2);
    EXPECT_EQ(report, (Lines{"grabbed Crate", "dropped Crate", "grabbed Crate", "thrown Crate", "grabbed Crate",
                             "broke loose Crate"}));
    EXPECT_EQ(lines.back(), "drop") << "breaking loose drops it";
    EXPECT_EQ(grabs, 3);
    // A break reaches listeners as an ordinary drop, and only the report tells the two apart.
    EXPECT_EQ(drops, 2) << "the button's and the break's";
    EXPECT_EQ(throws, 1);
}

TEST_F(GrabTest, a_weapon_switch_death_or_going_limp_drops_the_crate) {
    GrabJoint& crate = Crate(1.2f);
    Press("F");
    Seconds(0.5);
    // Press and release come before any frame runs, so this is a tap that must still be seen in
    // the next frame. Digit 2 is the pistol's slot, which makes it a switch away from the rifle.
    engine::input_state::current().press(key_code::digit2);
    engine::input_state::current().release(key_code::digit2);
    Seconds(0.5);
    EXPECT_FALSE(hands->IsGrabbing()) << "switching weapons";
    hands->Grab(&crate);
    ASSERT_TRUE(hands->IsGrabbing());
    // No frame runs between this and the check, so the drop has to happen inside the health change
    // itself.
    health->SetHealth(0);
    EXPECT_FALSE(hands->IsGrabbing()) << "death";
    EXPECT_TRUE(Body(crate).use_gravity());
}

TEST_F(GrabTest, the_dynamic_ragdoll_going_limp_drops_the_crate) {
    // Takes the fixture's player out, leaving the grabbing system built below as the only one in
    // the world.
    w.destroy(*player);
    Frames(1);
    engine::scene_object& o = w.create_object("Limp");
    o.set_active(false);
    auto& ragdoll = o.add_component<TarvikFPSRuntime::DynamicRagdoll>();
    // This object has no inventory and no health, so the grab works without them and the ragdoll
    // is the one thing left that can end it.
    auto& own = o.add_component<GrabbingSystem>();
    engine::scene_object& eye = w.create_object("Eye", &o);
    eye.transform().set_local_position({0, 1.6f, 0});
    own.playerCamera = &eye.transform();
    own.attachBody = &eye.transform();
    o.set_active(true);
    GrabJoint& crate = Crate(1.2f);
    own.Grab(&crate);
    ASSERT_TRUE(own.IsGrabbing());
    // As with death, the drop must be done by the time the call returns.
    ragdoll.StartRagdoll();
    EXPECT_FALSE(own.IsGrabbing());
}

} // namespace
} // namespace framework_tests
