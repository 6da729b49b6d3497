/*
 * Pins down the animate phase of a world step: when root motion and IK calls reach the components
 * beside an animator, which animators take part, and what becomes of root motion, IK values and
 * clip events. Components write a word into a shared journal as their hooks run, and a test
 * compares those words, in order, with the list it expects. The journal is a global pointer, so it
 * must aim at a live list before a world with such components is stepped; the fixture does this,
 * or the test itself where it builds its own worlds.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/anim/animator_system.h"
#include "engine/app/log.h"
#include "engine/core/routine.h"
#include "engine/core/world.h"

namespace {

using engine::animator;
using engine::vec3;
using list = std::vector<std::string>;

// Null between tests, and note() does not check it. Whoever sets it owns the list and must clear
// the pointer before the list goes.
std::vector<std::string>* journal = nullptr;
void note(std::string s) { journal->push_back(std::move(s)); }

// Waits before it notes, so starting the routine writes nothing and its first word comes from the
// next step. It never ends by itself.
engine::routine every_frame() {
    while (true) {
        co_await engine::next_frame{};
        note("routine");
    }
}

// Notes the steps around the animate phase and the animator's calls it receives.
class recording : public engine::component_of<recording> {
public:
    void on_frame() override { note("frame"); }
    void on_root_motion() override { note("root"); }
    void on_ik(int layer) override { note("ik" + std::to_string(layer)); }
    void on_after_frame() override { note("after"); }
};

// Animation event receiver.
class receiver : public engine::component_of<receiver> {
public:
    explicit receiver(std::string label = "r") : label_(std::move(label)) {}
    void OnAttack() { note(label_ + ":OnAttack"); }
    // Writes tenths as a whole number so that the text compares exactly: 1.5 becomes 15.
    void Delay(float seconds) { note(label_ + ":Delay " + std::to_string(static_cast<int>(seconds * 10))); }
    const engine::call_table* calls() const override {
        // Built on the first call and shared by all receivers. It binds member functions, not
        // objects, so the label in a note tells which receiver was called.
        static const engine::call_table table{
            nullptr,
            {engine::bind_call("OnAttack", &receiver::OnAttack), engine::bind_call("Delay", &receiver::Delay)}};
        return &table;
    }

private:
    std::string label_;
};

// Members are destroyed in reverse order, so the world goes before the notes. The destructor body
// runs ahead of both, so a component in w must not call note() while it is torn down.
struct animate_phase : ::testing::Test {
    animate_phase() { journal = &notes; }
    ~animate_phase() override { journal = nullptr; }
    // Hands over the words and leaves the list empty, so a check sees only what happened since the
    // last one.
    list take() { return std::exchange(notes, {}); }
    list notes;
    engine::world w;
};

TEST_F(animate_phase, root_motion_then_ik_run_after_routines_and_before_the_after_frame_step) {
    auto& o = w.create_object("character");
    auto& rec = o.add_component<recording>();
    auto& a = o.add_component<animator>();
    a.set_layer_count(2);
    // Layer 0 gets its IK call without being asked for; layer 1 needs this switch.
    a.set_ik_pass(1, true);
    rec.start_routine(every_frame());
    w.step(0.02f);
    EXPECT_EQ(take(), (list{"frame", "routine", "root", "ik0", "ik1", "after"}));
}

TEST_F(animate_phase, a_switched_off_animator_or_inactive_object_gets_no_calls_but_switched_off_receivers_do) {
    auto& o = w.create_object("character");
    auto& rec = o.add_component<recording>();
    auto& a = o.add_component<animator>();
    // The recording stays off for the whole test. That is why "frame" and "after" are missing from
    // the first list, and why the empty lists further down must come from the animator or the
    // object being off.
    rec.set_enabled(false);
    w.step(0.02f);
    EXPECT_EQ(take(), (list{"root", "ik0"})) << "root motion and IK reach switched-off components";
    a.set_enabled(false);
    w.step(0.02f);
    EXPECT_TRUE(take().empty());
    a.set_enabled(true);
    o.set_active(false);
    w.step(0.02f);
    EXPECT_TRUE(take().empty());
}

TEST_F(animate_phase, animators_run_in_creation_order_and_copies_and_deaths_are_followed) {
    class tagged : public engine::component_of<tagged> {
    public:
        explicit tagged(std::string n = "") : name(std::move(n)) {}
        void on_root_motion() override { note(name); }
        std::string name;
    };
    auto& b = w.create_object("b");
    b.add_component<tagged>("b");
    b.add_component<animator>();
    auto& tpl = w.create_template("t");
    tpl.add_component<tagged>("copy");
    tpl.add_component<animator>();
    w.step(0.02f);
    EXPECT_EQ(take(), (list{"b"})) << "templates are not animated";
    // The copy brings along the name given to the template's component, and its animator is
    // enrolled at once, before a step has run.
    auto& copy = w.instantiate(tpl);
    EXPECT_EQ(engine::animator_system::enrolled_count(), 2);
    w.step(0.02f);
    EXPECT_EQ(take(), (list{"b", "copy"}));
    w.destroy(b);
    w.step(0.02f);
    EXPECT_EQ(take(), (list{"copy"}));
    EXPECT_EQ(engine::animator_system::enrolled_count(), 1);
    (void)copy;
}

// Does without the fixture because one world must be gone before the next is made. The count is
// asked of the system, not of a world, so an animator left behind by the first world would still
// show in it.
TEST(animate_phase_worlds, a_new_world_starts_without_the_animators_of_the_last) {
    std::vector<std::string> notes;
    journal = &notes;
    {
        engine::world first;
        first.create_object("a").add_component<animator>();
        EXPECT_EQ(engine::animator_system::enrolled_count(), 1);
    }
    EXPECT_EQ(engine::animator_system::enrolled_count(), 0);
    {
        engine::world second;
        auto& o = second.create_object("b");
        o.add_component<recording>();
        o.add_component<animator>();
        second.step(0.02f);
        EXPECT_EQ(engine::animator_system::enrolled_count(), 1);
    }
    EXPECT_EQ(notes, (list{"frame", "root", "ik0", "after"})) << "the second world runs its own animate phase";
    // The list is local, so the pointer must not outlive it.
    journal = nullptr;
}

TEST_F(animate_phase, root_motion_moves_the_object_once_per_frame_when_applied) {
    auto& o = w.create_object("character");
    auto& a = o.add_component<animator>();
    // The motion is an amount per frame, not per second: two applied frames give z 0.5 + 0.5 = 1
    // and a yaw of 10 + 10 = 20 degrees. The second shift still runs along world z although the
    // object has already turned by 10 degrees.
    a.set_root_motion({0, 0, 0.5f}, engine::quat::euler(0, 10, 0));
    w.step(0.02f);
    EXPECT_EQ(o.transform().position(), vec3::zero()) << "not applied while apply_root_motion is off";

    a.set_apply_root_motion(true);
    w.step(0.02f);
    w.step(0.02f);
    EXPECT_EQ(o.transform().position(), (vec3{0, 0, 1}));
    EXPECT_NEAR(o.transform().euler_angles().y, 20.0f, 1e-3f);
    EXPECT_EQ(a.velocity(), (vec3{0, 0, 25})) << "0.5 units in a 0.02 s frame";
}

TEST_F(animate_phase, a_handler_that_applies_the_built_in_motion_does_not_get_it_twice) {
    class mover : public engine::component_of<mover> {
    public:
        void on_root_motion() override {
            auto* a = object().get_component<animator>();
            seen_root = a->root_position();
            // The second call must change nothing, and the animator must not add the motion again
            // after the handler. From {1, 0, 0} with a motion of 2 along z the object ends at z 2,
            // not at 4 or 6.
            a->apply_builtin_root_motion();
            a->apply_builtin_root_motion();
        }
        vec3 seen_root;
    };
    auto& o = w.create_object("character");
    o.transform().set_position({1, 0, 0});
    auto& m = o.add_component<mover>();
    auto& a = o.add_component<animator>();
    a.set_apply_root_motion(true);
    a.set_root_motion({0, 0, 2});
    w.step(0.1f);
    EXPECT_EQ(m.seen_root, (vec3{1, 0, 2})) << "the root position is where the motion takes the object";
    EXPECT_EQ(o.transform().position(), (vec3{1, 0, 2}));
    EXPECT_EQ(a.root_position(), (vec3{1, 0, 4})) << "between frames it looks ahead to the next frame's motion";
}

TEST_F(animate_phase, ik_values_written_in_the_pass_are_read_back) {
    class ik_writer : public engine::component_of<ik_writer> {
    public:
        void on_ik(int) override {
            auto* a = object().get_component<animator>();
            a->set_ik_position_weight(engine::ik_goal::left_hand, 0.75f);
            a->set_ik_position(engine::ik_goal::left_hand, {1, 2, 3});
            a->set_ik_rotation_weight(engine::ik_goal::right_foot, 1);
            a->set_ik_rotation(engine::ik_goal::right_foot, engine::quat::euler(0, 90, 0));
            a->set_ik_hint_position_weight(engine::ik_hint::left_elbow, 0.5f);
            a->set_ik_hint_position(engine::ik_hint::left_elbow, {0, 1, 0});
            a->set_look_at_weight(0.4f, 0.2f, 0.5f, 0.7f, 0.5f);
            a->set_look_at_position({0, 1.7f, 5});
        }
    };
    auto& o = w.create_object("character");
    o.add_component<ik_writer>();
    auto& a = o.add_component<animator>();
    // The values are read once the step is over, so they must outlast the pass. The right hand is
    // not written at all and must read 0, which shows that the goals are stored apart.
    w.step(0.02f);
    EXPECT_FLOAT_EQ(a.ik_position_weight(engine::ik_goal::left_hand), 0.75f);
    EXPECT_EQ(a.ik_position(engine::ik_goal::left_hand), (vec3{1, 2, 3}));
    EXPECT_EQ(a.ik_rotation(engine::ik_goal::right_foot), engine::quat::euler(0, 90, 0));
    EXPECT_FLOAT_EQ(a.ik_position_weight(engine::ik_goal::right_hand), 0.0f);
    EXPECT_FLOAT_EQ(a.ik_hint_position_weight(engine::ik_hint::left_elbow), 0.5f);
    EXPECT_FLOAT_EQ(a.look_at().eyes, 0.7f);
    EXPECT_EQ(a.look_at_position(), (vec3{0, 1.7f, 5}));
}

TEST_F(animate_phase, events_call_every_component_that_has_the_method_in_add_order) {
    auto& o = w.create_object("enemy");
    o.add_component<receiver>("first");
    // Sits between the two receivers and offers neither method, so it is passed over and not
    // counted.
    o.add_component<recording>();
    auto& off = o.add_component<receiver>("second");
    auto& a = o.add_component<animator>();
    off.set_enabled(false);
    // The result is the number of components called. The switched-off receiver counts too, as
    // events reach it just as root motion and IK would.
    EXPECT_EQ(a.fire_event("OnAttack"), 2);
    EXPECT_EQ(a.fire_event("Delay", 1.5f), 2);
    EXPECT_EQ(take(), (list{"first:OnAttack", "second:OnAttack", "first:Delay 15", "second:Delay 15"}));
}

TEST_F(animate_phase, events_without_receiver_or_on_a_stopped_animator_call_nothing) {
    auto& o = w.create_object("enemy");
    o.add_component<receiver>();
    auto& a = o.add_component<animator>();
    engine::log_capture logs;
    // A receiver is present but lacks this method, which is logged as an error.
    EXPECT_EQ(a.fire_event("EndCutScene"), 0);
    EXPECT_TRUE(logs.contains(engine::log_level::error, "'EndCutScene'"));
    a.set_enabled(false);
    // Here the method exists, yet the stopped animator makes no call and logs a warning instead.
    EXPECT_EQ(a.fire_event("OnAttack"), 0);
    EXPECT_TRUE(logs.contains(engine::log_level::warning, "'OnAttack'"));
    EXPECT_TRUE(take().empty());
}

} // namespace
