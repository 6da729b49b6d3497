/*
 * Hangs bodies from each other or from a fixed point with character joints, lets the world run,
 * and checks that the anchors stay together, the limits hold and the bodies come to rest. The
 * ragdoll tests call build() to make the bones from a table, then step the world and take the
 * widest anchor gap of each frame, so a joint that stretches and closes again is still caught. The
 * remaining tests use one or two bodies to look at limits, wrong set-ups and switching off.
 */
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/app/log.h"
#include "engine/math/scalar.h"
#include "engine/physics/character_joint.h"
#include "engine/physics/terrain_collider.h"
#include "physics_fixture.h"

namespace physics_test {
namespace {

using engine::character_joint;
using engine::rigid_body;

class joints : public physics_fixture {
public:
    // One row of the ragdoll's table. Positions are in the standing pose, measured from the ground
    // between the feet; build() turns and lifts them.
    struct bone_plan {
        const char* name;
        const char* parent; // "" for the root
        vec3 position;      // of the bone's centre, standing
        vec3 size;          // box, or (radius, height, 0) for a capsule along `axis`
        bool capsule;
        engine::capsule_axis axis;
        vec3 anchor; // local, where it hangs from its parent
        float mass;
    };

    // Eleven bones of a person 1.8 m tall: hips, belly, chest, head, upper and lower arms, thighs and shins.
    static std::vector<bone_plan> humanoid() {
        using engine::capsule_axis;
        // A parent must stand above its children, since build() looks it up among the bodies
        // already made. Anchors are measured from the bone's own centre and lie where it meets its
        // parent: the belly's is at 1.225 - 0.125 = 1.1, the top of the hips at 1.0 + 0.1.
        return {
            {"hips", "", {0, 1.0f, 0}, {0.3f, 0.2f, 0.2f}, false, capsule_axis::y, {}, 10},
            {"belly", "hips", {0, 1.225f, 0}, {0.3f, 0.25f, 0.2f}, false, capsule_axis::y, {0, -0.125f, 0}, 8},
            {"chest", "belly", {0, 1.5f, 0}, {0.35f, 0.3f, 0.2f}, false, capsule_axis::y, {0, -0.15f, 0}, 10},
            {"head", "chest", {0, 1.77f, 0}, {0.12f, 0.24f, 0}, true, capsule_axis::y, {0, -0.12f, 0}, 4},
            {"arm.l", "chest", {-0.325f, 1.6f, 0}, {0.05f, 0.3f, 0}, true, capsule_axis::x, {0.15f, 0, 0}, 2},
            {"forearm.l", "arm.l", {-0.625f, 1.6f, 0}, {0.045f, 0.3f, 0}, true, capsule_axis::x, {0.15f, 0, 0}, 1.5f},
            {"arm.r", "chest", {0.325f, 1.6f, 0}, {0.05f, 0.3f, 0}, true, capsule_axis::x, {-0.15f, 0, 0}, 2},
            {"forearm.r", "arm.r", {0.625f, 1.6f, 0}, {0.045f, 0.3f, 0}, true, capsule_axis::x, {-0.15f, 0, 0}, 1.5f},
            {"thigh.l", "hips", {-0.1f, 0.675f, 0}, {0.07f, 0.45f, 0}, true, capsule_axis::y, {0, 0.225f, 0}, 7},
            {"shin.l", "thigh.l", {-0.1f, 0.225f, 0}, {0.06f, 0.45f, 0}, true, capsule_axis::y, {0, 0.225f, 0}, 4},
            {"thigh.r", "hips", {0.1f, 0.675f, 0}, {0.07f, 0.45f, 0}, true, capsule_axis::y, {0, 0.225f, 0}, 7},
            {"shin.r", "thigh.r", {0.1f, 0.225f, 0}, {0.06f, 0.45f, 0}, true, capsule_axis::y, {0, 0.225f, 0}, 4},
        };
    }

    // The bones as separate objects (a ragdoll's bones move on their own), standing on `lift` and tipped over
    // about z by `tip` degrees around the origin.
    void build(vec3 lift, float tip) {
        constexpr float twist = 30, swing = 60; // degrees
        const quat turn = quat::euler(0, 0, tip);
        for (const bone_plan& s : humanoid()) {
            // The bone's place and its rotation get the same turn, so the figure tips as one rigid
            // piece and the anchors still meet when the simulation starts.
            scene_object& o = object_at(s.name, lift + turn * s.position);
            o.transform().set_rotation(turn);
            if (s.capsule)
                o.add_component<engine::capsule_collider>(s.size.x, s.size.y, s.axis);
            else
                o.add_component<engine::box_collider>(s.size);
            auto& body = o.add_component<rigid_body>();
            body.set_mass(s.mass);
            bodies.push_back(&body);
            // The root hangs from nothing and gets no joint, so twelve bodies give eleven links.
            if (*s.parent == 0) continue;
            auto& j = o.add_component<character_joint>();
            // Found by name. A name that matches no earlier bone would leave the joint without a
            // connected body.
            for (rigid_body* b : bodies)
                if (b->object().name() == s.parent) j.set_connected_body(b);
            j.set_anchor(s.anchor);
            // The low limit is negative and the high one positive, giving 30 degrees of twist
            // either way.
            j.set_low_twist_limit({-twist, 0, 0});
            j.set_high_twist_limit({twist, 0, 0});
            j.set_swing1_limit({swing, 0, 0});
            j.set_swing2_limit({swing, 0, 0});
            links.push_back(&j);
        }
    }

    // Each joint's anchor is worked out once from its own body and once from the connected one;
    // the distance between the two is how far the joint has come apart. Gives 0 when there are no
    // links.
    float widest_gap() const {
        float widest = 0;
        for (const character_joint* j : links)
            widest = std::max(widest, (j->world_anchor() - j->world_connected_anchor()).length());
        return widest;
    }

    // Plain pointers to components held by the world's objects, in table order. build() only
    // appends, so a second call in one test would mix two ragdolls.
    std::vector<rigid_body*> bodies;
    std::vector<character_joint*> links;
};

TEST_F(joints, a_ragdoll_falls_stays_joined_and_comes_to_rest) {
    ground();
    // Tipped by 25 degrees so that it topples instead of balancing on its legs.
    build({0, 0.3f, 0}, 25);
    ASSERT_EQ(bodies.size(), 12u) << "eleven bones and the head";
    float widest = 0;
    for (int frame_no = 0; frame_no < 250; ++frame_no) { // 5 s
        w.step(frame);
        widest = std::max(widest, widest_gap());
    }
    EXPECT_LT(widest, 0.02f) << "joined within 2 cm all the way down";
    for (const rigid_body* b : bodies) {
        SCOPED_TRACE(b->object().name());
        const vec3 p = b->transform().position();
        // Lying still is enough: a body that has settled but has not been put to sleep also
        // passes.
        EXPECT_TRUE(b->is_sleeping() || (b->velocity().length() < 0.05f && b->angular_velocity().length() < 0.2f))
            << "at rest: " << b->velocity().length() << " m/s, " << b->angular_velocity().length() << " rad/s";
        EXPECT_GT(p.y, 0.0f) << "above the ground";
        // Standing, the hips are at 1.0 m and the head at 1.77 m, so 0.6 m tells lying from
        // standing.
        EXPECT_LT(p.y, 0.6f) << "lying down";
        EXPECT_LT(std::sqrt(p.x * p.x + p.z * p.z), 3.0f) << "nowhere far";
    }
}

// The same ragdoll thrown onto bumpy terrain: it lands on the surface, not in it, and stays joined.
TEST_F(joints, a_ragdoll_lands_on_terrain) {
    auto data = std::make_shared<engine::terrain_data>("bumps");
    data->set_size({20, 4, 20});
    // Heights run from 0.1 to 0.9 m, so the ragdoll lifted by 1.2 m starts clear of the bumps.
    const auto height = [](float x, float z) { return 0.5f + 0.4f * std::sin(x * 0.9f) * std::cos(z * 0.7f); };
    std::vector<float> shares;
    // 41 samples make 40 steps of 0.5 m, the terrain's 20 m. Sample 20 is at 20 * 0.5 - 10 = 0, in
    // line with the object placed at -10. Heights are stored as a share of the 4 m range: 0.5 m
    // becomes 0.125. Rows run along z, with x changing fastest.
    for (int j = 0; j < 41; ++j)
        for (int i = 0; i < 41; ++i) shares.push_back(height(i * 0.5f - 10, j * 0.5f - 10) / 4.0f);
    data->set_heights(41, shares);
    object_at("Terrain", {-10, 0, -10}).add_component<engine::terrain_collider>(data);
    build({0, 1.2f, 0}, 40);
    float widest = 0;
    for (int f = 0; f < 250; ++f) {
        w.step(frame);
        widest = std::max(widest, widest_gap());
    }
    EXPECT_LT(widest, 0.02f);
    for (const rigid_body* b : bodies) {
        const vec3 p = b->transform().position();
        // The formula is smooth while the terrain is known only at its samples, so a small
        // tolerance is allowed below it.
        EXPECT_GT(p.y, height(p.x, p.z) - 0.05f) << b->object().name() << " above the surface";
        EXPECT_LT(p.y, height(p.x, p.z) + 0.6f) << b->object().name() << " lying on it";
    }
}

// Animated (kinematic) bones go limp mid-stride and the ragdoll takes over, as a character dying does.
TEST_F(joints, kinematic_bones_turned_physical_fall_as_one) {
    ground();
    build({0, 0, 0}, 0);
    for (rigid_body* b : bodies) b->set_kinematic(true);
    for (int f = 0; f < 25; ++f) {
        w.step(frame);
        // 0.02 m per frame of 0.02 s is a walk of 1 m/s.
        for (rigid_body* b : bodies) b->move_position(b->transform().position() + vec3{0.02f, 0, 0}); // walking
    }
    for (rigid_body* b : bodies) {
        b->set_kinematic(false);
        // The same 1 m/s as the walk, given to all bones alike, so that no joint starts with its
        // two sides moving apart.
        b->set_velocity({1, 0, 0});
    }
    float widest = 0;
    for (int f = 0; f < 150; ++f) {
        w.step(frame);
        widest = std::max(widest, widest_gap());
    }
    EXPECT_LT(widest, 0.02f);
    for (const rigid_body* b : bodies) EXPECT_LT(b->transform().position().y, 0.6f) << b->object().name() << " fell";
}

TEST_F(joints, a_joint_without_a_body_or_joined_to_its_own_says_so_once_and_holds_nothing) {
    // Made before the joints so that their messages are caught.
    engine::log_capture log;
    ground();
    auto& loose = box("loose", {0, 3, 0});
    // This object has a collider but no rigid body.
    loose.object().add_component<character_joint>();
    auto& self = box("self", {3, 3, 0});
    auto& body = body_on(self);
    self.object().add_component<character_joint>().set_connected_body(&body);
    run(1.0);
    // Free fall covers 4.9 m in a second, so from 3 m it has time to reach the ground.
    EXPECT_LT(self.transform().position().y, 1.0f) << "fell: nothing holds it";
    // Counted after a full second of steps, to show that the message is not repeated each frame.
    EXPECT_EQ(log.count("character joint on 'loose' has no rigid body on its object"), 1);
    EXPECT_EQ(log.count("character joint on 'self' is connected to its own body"), 1);
}

// A bar hanging from a fixed point in the world by its end, spun about its length and swung sideways.
TEST_F(joints, limits_clamp_the_twist_and_the_swing) {
    // Without gravity the bar moves only by the spins given below.
    pw.set_gravity({});
    auto& bar = capsule("bar", {0, 2, 0}, 0.05f, 1.0f, engine::capsule_axis::x);
    auto& body = body_on(bar, 2);
    auto& j = bar.object().add_component<character_joint>();
    // The bar is 1 m long, so this is its left end, at (-0.5, 2, 0) in the world. No connected
    // body is set, which ties it to that point.
    j.set_anchor({-0.5f, 0, 0});
    j.set_low_twist_limit({-20, 0, 0});
    j.set_high_twist_limit({30, 0, 0});
    j.set_swing1_limit({25, 0, 0});
    // A limit of 0 locks this swing.
    j.set_swing2_limit({0, 0, 0});
    w.step(frame);
    // 6 rad/s would turn it about 344 degrees in the second that follows, so the limit has to stop
    // it.
    body.set_angular_velocity({6, 0, 0}); // twist, positive
    run(1.0);
    float degrees = 0;
    vec3 axis;
    // The angle comes without a direction; the sign of axis.x tells which way the bar is twisted.
    bar.transform().rotation().to_angle_axis(degrees, axis);
    EXPECT_LT(degrees, 30.0f + 3.0f);
    EXPECT_GT(degrees, 20.0f) << "turned up to the limit";
    EXPECT_GT(std::fabs(axis.x), 0.95f);
    body.set_angular_velocity({-6, 0, 0});
    run(1.0);
    bar.transform().rotation().to_angle_axis(degrees, axis);
    EXPECT_LT(degrees, 20.0f + 3.0f) << "the low limit";
    EXPECT_LT(axis.x, 0.0f);
    // Swing about y (the swing axis): up to 25 degrees; about z it is locked.
    bar.transform().set_rotation({});
    // Leftover spin is cleared along with the rotation, so the swing is measured from the unturned
    // pose.
    body.set_angular_velocity({0, 0, 0});
    w.step(frame);
    // Pushed equally about y and z, so the difference between the two results comes from the
    // limits.
    body.set_angular_velocity({0, 4, 4});
    run(1.0);
    const vec3 along = bar.transform().rotation() * vec3::right();
    // A positive turn about y carries +x towards -z, hence the minus sign. At 25 degrees `along`
    // is about (0.906, 0, -0.423), which gives 25 back.
    const float swing_y = std::atan2(-along.z, along.x) / engine::mathf::deg2rad;
    const float swing_z = std::atan2(along.y, along.x) / engine::mathf::deg2rad;
    EXPECT_LT(std::fabs(swing_y), 25.0f + 3.0f);
    // Shows that the free swing did happen, so the upper bound is not met by a bar that stayed
    // still.
    EXPECT_GT(std::fabs(swing_y), 15.0f);
    EXPECT_LT(std::fabs(swing_z), 4.0f) << "locked";
    EXPECT_LT((j.world_anchor() - vec3{-0.5f, 2, 0}).length(), 0.01f) << "the end stays on its point";
}

TEST_F(joints, joined_bodies_pass_through_each_other_and_a_switched_off_joint_lets_go) {
    ground();
    auto& upper = box("upper", {0, 3, 0}, {0.4f, 0.4f, 0.4f});
    auto& top = body_on(upper);
    // Kinematic, so it stays up and carries the lower box.
    top.set_kinematic(true);
    // The boxes span y = 2.8 to 3.2 and 2.5 to 2.9, a 0.1 m overlap that would drive them apart if
    // they collided.
    auto& lower = box("lower", {0, 2.7f, 0}, {0.4f, 0.4f, 0.4f}); // overlapping it
    body_on(lower);
    auto& j = lower.object().add_component<character_joint>();
    j.set_connected_body(&top);
    // 0.3 above the lower box's centre is y = 3, the centre of the upper one.
    j.set_anchor({0, 0.3f, 0});
    run(1.0);
    EXPECT_NEAR(lower.transform().position().y, 2.7f, 0.03f) << "hangs where it was, overlap and all";
    j.set_enabled(false);
    run(1.0);
    // Resting on the ground its centre is at 0.2, half its size.
    EXPECT_LT(lower.transform().position().y, 0.3f) << "fell to the ground";
}

} // namespace
} // namespace physics_test
