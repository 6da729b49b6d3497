// The animator's IK goals and look-at applied to the bones after the IK pass: limbs moved by their weights, the
// head turned toward the look point within the clamp, and each frame's adjustment undone before the next unless
// something else moved the bone.
#include <gtest/gtest.h>

#include <functional>

#include "engine/anim/animator.h"
#include "engine/core/world.h"

namespace {

using engine::human_bone;
using engine::ik_goal;
using engine::vec3;

// Runs a function in each IK pass.
class ik_writer : public engine::component_of<ik_writer> {
public:
    void on_ik(int /*layer*/) override {
        if (write) write(*object().get_component<engine::animator>());
    }
    // May be empty, in which case the pass writes nothing; a test can thus stop its writes by
    // assigning nullptr.
    std::function<void(engine::animator&)> write;
};

// Reads a bone in the after-frame step, when the pass has run.
class bone_reader : public engine::component_of<bone_reader> {
public:
    void on_after_frame() override {
        if (bone != nullptr) seen = bone->position();
    }
    engine::transform* bone = nullptr;
    vec3 seen;
};

struct ik_pose : ::testing::Test {
    ik_pose() {
        // The body is inactive while components are added and bones are bound, and is activated
        // last, so the components first run with their bones and the reader's pointer in place.
        body.set_active(false);
        anim = &body.add_component<engine::animator>();
        writer = &body.add_component<ik_writer>();
        reader = &body.add_component<bone_reader>();
        hips.transform().set_position({0, 1, 0});
        // These are world positions although the foot hangs under the hips: 0.1 is its height
        // above the ground, not an offset from the hips at height 1. Goals are compared in the
        // same space.
        foot.transform().set_position({0.2f, 0.1f, 0});
        head.transform().set_position({0, 1.7f, 0});
        anim->set_bone(human_bone::hips, &hips.transform());
        anim->set_bone(human_bone::left_foot, &foot.transform());
        anim->set_bone(human_bone::head, &head.transform());
        reader->bone = &foot.transform();
        body.set_active(true);
    }
    static constexpr float frame = 0.02f;
    engine::world w;
    // The order matters: the world first, then each parent before its children, because each
    // initialiser uses the members above it.
    engine::scene_object& body = w.create_object("Body");
    engine::scene_object& hips = w.create_object("Hips", &body);
    engine::scene_object& foot = w.create_object("LeftFoot", &hips);
    engine::scene_object& head = w.create_object("Head", &hips);
    engine::animator* anim = nullptr;
    ik_writer* writer = nullptr;
    bone_reader* reader = nullptr;
};

TEST_F(ik_pose, a_foot_goal_moves_the_foot_by_its_weight_and_is_undone_the_next_frame) {
    struct row {
        float weight;
        vec3 after;
    };
    const vec3 goal{0.2f, 0.5f, 0.4f};
    // At weight 0.5 the foot goes half way from (0.2, 0.1, 0) to the goal: y is 0.1 + 0.5 * 0.4 =
    // 0.3 and z is 0.5 * 0.4 = 0.2.
    const row rows[] = {{1, goal}, {0.5f, {0.2f, 0.3f, 0.2f}}, {0, {0.2f, 0.1f, 0}}};
    for (const row& r : rows) {
        SCOPED_TRACE(r.weight);
        // Captures the row by reference, which holds because the function is replaced below before
        // the row goes out of scope.
        writer->write = [&](engine::animator& a) {
            a.set_ik_position(ik_goal::left_foot, goal);
            a.set_ik_position_weight(ik_goal::left_foot, r.weight);
        };
        w.step(frame);
        EXPECT_EQ(reader->seen, r.after) << "after-frame steps read the adjusted pose";
        EXPECT_EQ(foot.transform().position(), r.after);
        writer->write = [](engine::animator& a) { a.set_ik_position_weight(ik_goal::left_foot, 0); };
        w.step(frame);
        EXPECT_EQ(foot.transform().position(), (vec3{0.2f, 0.1f, 0})) << "back where it was posed";
    }
}

TEST_F(ik_pose, a_bone_moved_after_the_pass_is_left_where_it_was_put) {
    writer->write = [](engine::animator& a) {
        a.set_ik_position(ik_goal::left_foot, {0.2f, 0.6f, 0});
        a.set_ik_position_weight(ik_goal::left_foot, 1);
    };
    w.step(frame);
    writer->write = nullptr;
    // With the writer gone and the weight at 0, the only thing left that could move the foot is
    // the undoing of the previous frame's adjustment.
    anim->set_ik_position_weight(ik_goal::left_foot, 0);
    // The pass left the foot at (0.2, 0.6, 0). Finding it elsewhere tells the animator that
    // something else has taken the bone, so it must not restore the old pose.
    foot.transform().set_position({1, 0, 1}); // a ragdoll, a script
    w.step(frame);
    EXPECT_EQ(foot.transform().position(), (vec3{1, 0, 1}));
}

TEST_F(ik_pose, the_head_turns_toward_the_look_point_within_the_clamp) {
    struct row {
        const char* what;
        vec3 point;
        float weight, head, clamp;
        float turned; // degrees from straight ahead
    };
    // The points are at the head's own height of 1.7, so the turn is pure yaw. The side point is
    // 90 degrees away, and a head weight of 0.5 gives 45. The point behind is 180 degrees away,
    // and clamp 0.5 leaves half of that range, 90; clamp 1 leaves none.
    const row rows[] = {
        {"fully, to the side", {5, 1.7f, 0}, 1, 1, 0, 90},
        {"half the weight", {5, 1.7f, 0}, 1, 0.5f, 0, 45},
        {"held to 90 by clamp 0.5", {0, 1.7f, -5}, 1, 1, 0.5f, 90},
        {"clamp 1 holds it still", {5, 1.7f, 0}, 1, 1, 1, 0},
        {"no weight", {5, 1.7f, 0}, 0, 1, 0, 0},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.what);
        // Set from outside the pass and only once per row; the second step below relies on the
        // target and weights staying in force.
        anim->set_look_at_position(r.point);
        anim->set_look_at_weight(r.weight, 0, r.head, 0, r.clamp);
        w.step(frame);
        EXPECT_NEAR(vec3::angle(head.transform().forward(), {0, 0, 1}), r.turned, 0.5f);
        w.step(frame); // the same again: the turn does not pile up frame after frame
        EXPECT_NEAR(vec3::angle(head.transform().forward(), {0, 0, 1}), r.turned, 0.5f);
    }
}

TEST_F(ik_pose, nothing_is_applied_without_an_ik_pass) {
    anim->set_ik_pass(0, false);
    anim->set_ik_position(ik_goal::left_foot, {0.2f, 0.9f, 0});
    anim->set_ik_position_weight(ik_goal::left_foot, 1);
    w.step(frame);
    EXPECT_EQ(foot.transform().position(), (vec3{0.2f, 0.1f, 0}));
    // The goal and weight set while the pass was off are kept, so switching it on applies them
    // without setting them again.
    anim->set_ik_pass(0, true);
    w.step(frame);
    EXPECT_EQ(foot.transform().position(), (vec3{0.2f, 0.9f, 0}));
}

} // namespace
