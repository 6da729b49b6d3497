/*
 * Drives small hand-built controllers through an animator in a world stepped by fixed frames, and
 * checks which state plays, how far it has got, which clip events reach game code and what faulty
 * data leads to. Most cases share one wolf with an idle, an attack and a walk; clip events call
 * methods by name on components of the same object, where counters record them. A controller has
 * to be set before anything can play, and time passes only when the world is stepped, so each
 * expectation rests on the number of frames run before it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/anim/name_hash.h"
#include "engine/app/log.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"

namespace {

using engine::animator;
using engine::animator_controller;
using engine::condition_mode;
using engine::parameter_kind;
using engine::string_to_hash;
using engine::vec3;

// Twenty steps make a second. The clip lengths, fades and event times of the wolf are judged
// against this step, so a coarser one could jump over the moments the tests look at.
constexpr float frame = 0.05f;

// A wolf that idles (a 2 s loop) until told to attack: a 1.2 s bite whose jaws close 0.6 s in, then back to idle
// when the bite has played out.
animator_controller wolf() {
    animator_controller c;
    c.name = "Wolf";
    c.parameters = {{"Attack", parameter_kind::trigger}, {"Speed", parameter_kind::number, 0}};
    engine::animator_layer_def base;
    base.name = "Base Layer";
    // Lengths, event times and root velocity are in seconds and metres per second. Only Walk
    // carries a velocity, so it is the only state here that can move the root.
    base.states = {{"Idle", 2.0f, 1, true, {}, {}, 0},
                   {"Attack", 1.2f, 1, false, {{0.6f, "OnAttack", {}}}, {}, 0},
                   {"Walk", 1.0f, 1, true, {}, vec3{0, 0, 1.5f}, 0}};
    base.default_state = "Idle";
    // The way into Attack waits for the trigger and ignores exit time; the way back has no
    // condition and waits for exit time 1.0, the end of the 1.2 s clip. The fades last 0.1 s and
    // 0.2 s. Nothing leads to Walk, so tests reach it by play or cross-fade.
    base.transitions = {{"Idle", "Attack", {{"Attack", condition_mode::if_true, 0}}, false, 1, 0.1f, 0},
                        {"Attack", "Idle", {}, true, 1.0f, 0.2f, 0}};
    c.layers = {base};
    return c;
}

// Counts the clip events that arrive on its object, so a test can tell a missed event from one
// fired twice.
class jaws : public engine::component_of<jaws> {
public:
    void OnAttack() { ++bites; }
    void Breathe() { ++breaths; }
    const engine::call_table* calls() const override {
        // The text here must match the event names in the clips, since that is how an event finds
        // its method. The table is static because it is the same for each instance and the
        // returned pointer must outlive the call.
        static const engine::call_table table{
            nullptr, {engine::bind_call("OnAttack", &jaws::OnAttack), engine::bind_call("Breathe", &jaws::Breathe)}};
        return &table;
    }
    int bites = 0;
    int breaths = 0;
};

struct wolf_scene : ::testing::Test {
    engine::world w;
    // Members are initialised in the order they are declared: the world first, then the object
    // made in it, then the components added to that object. Moving one above what it depends on
    // would use something not yet built.
    engine::scene_object& o = w.create_object("Wolf");
    jaws& j = o.add_component<jaws>();
    animator& a = o.add_component<animator>();
    wolf_scene() { a.set_controller(wolf()); }
    // Adding a half rounds to the nearest frame count. Without it a quotient such as 0.45 / 0.05,
    // which can land just under 9 in floating point, would be cut to 8 frames.
    void run(float seconds) { w.run_frames(static_cast<int>(seconds / frame + 0.5f), frame); }
    std::string_view playing() const { return a.current_state_info(0).name; }
};

TEST_F(wolf_scene, a_trigger_starts_the_attack_which_bites_once_and_returns_to_idle_after_its_exit_time) {
    EXPECT_EQ(playing(), "Idle");
    run(1.0f);
    EXPECT_NEAR(a.current_state_info(0).normalized_time, 0.5f, 1e-3f);
    EXPECT_TRUE(a.state_is(0, "Idle"));

    // The second pass shows that the first left nothing behind: the trigger can be set again and
    // the event is armed again.
    for (int pass = 1; pass <= 2; ++pass) {
        a.set_trigger("Attack");
        w.step(frame);
        EXPECT_TRUE(a.in_transition(0)) << "pass " << pass;
        EXPECT_EQ(a.next_state_info(0).name, "Attack");
        EXPECT_FALSE(a.get_bool("Attack")) << "the transition used the trigger up";
        run(0.1f);
        EXPECT_EQ(playing(), "Attack");
        EXPECT_FALSE(a.in_transition(0));
        // After the step that starts the fade, 0.1 s and 0.5 s bring the clip no further than its
        // event at 0.6 s. The next 0.2 s crosses it, and 0.45 s more makes 1.25 s, past the 1.2 s
        // clip but still inside the 0.2 s fade back, which the last 0.25 s completes.
        run(0.5f);
        EXPECT_EQ(j.bites, pass - 1) << "jaws not closed yet";
        run(0.2f);
        EXPECT_EQ(j.bites, pass);
        run(0.45f);
        EXPECT_TRUE(a.in_transition(0)) << "the bite played out: fading back";
        EXPECT_EQ(a.next_state_info(0).name, "Idle");
        run(0.25f);
        EXPECT_EQ(playing(), "Idle");
        // A whole idle loop more would show a late bite from the faded clip or a second attack
        // from a trigger left set.
        run(2.0f);
        EXPECT_EQ(j.bites, pass) << "once per pass";
    }
}

TEST_F(wolf_scene, with_game_time_held_nothing_plays_on) {
    run(0.5f);
    const float idle_time = a.current_state_info(0).normalized_time;
    w.set_time_scale(0);
    a.set_trigger("Attack");
    // Conditions are still evaluated in frames of zero length, so the trigger opens the
    // transition, but neither the state being left nor the one being entered gains any time.
    w.run_frames(100, frame);
    EXPECT_TRUE(a.in_transition(0)) << "the transition starts";
    EXPECT_EQ(a.current_state_info(0).normalized_time, idle_time);
    EXPECT_EQ(a.next_state_info(0).normalized_time, 0.0f);
    EXPECT_EQ(j.bites, 0);
    w.set_time_scale(1);
    // One second is enough for the 0.1 s fade and the event at 0.6 s, yet short of the clip's end
    // at 1.2 s, so Attack is still the current state.
    run(1.0f);
    EXPECT_EQ(playing(), "Attack");
    EXPECT_EQ(j.bites, 1);
}

TEST_F(wolf_scene, an_unscaled_animator_plays_while_game_time_is_held) {
    a.set_update_mode(engine::animator_update_mode::unscaled_time);
    w.set_time_scale(0);
    run(1.0f);
    EXPECT_NEAR(a.current_state_info(0).normalized_time, 0.5f, 1e-3f);
}

TEST_F(wolf_scene, play_and_cross_fade_by_name_and_hash) {
    // The last argument is a fraction of the clip, not seconds, and the jump shows at once, before
    // any frame is run.
    a.play(string_to_hash("Attack"), 0, 0.25f);
    EXPECT_EQ(playing(), "Attack");
    EXPECT_FLOAT_EQ(a.current_state_info(0).normalized_time, 0.25f);
    EXPECT_EQ(a.state_calls().size(), 1u) << "still recorded";

    a.play_in_fixed_time("Idle", 0, 0.5f);
    EXPECT_FLOAT_EQ(a.current_state_info(0).normalized_time, 0.25f) << "0.5 s of a 2 s clip";

    a.cross_fade_in_fixed_time("Walk", 0.25f);
    EXPECT_EQ(playing(), "Idle") << "the fade has not run yet";
    EXPECT_EQ(a.next_state_info(0).name, "Walk");
    // Two frames of 0.05 s are 0.1 s of a 0.25 s fade, hence progress 0.4; the next 0.15 s
    // completes it.
    run(0.1f);
    EXPECT_NEAR(a.transition_progress(0), 0.4f, 1e-3f);
    run(0.15f);
    EXPECT_EQ(playing(), "Walk");

    // Normalised duration: half of the 1 s walk cycle.
    a.cross_fade(string_to_hash("Idle"), 0.5f);
    // The fade lasts 0.5 s, so it is still open at 0.45 s and over at 0.55 s. Measured against the
    // 2 s Idle clip instead, it would last 1 s and still be running at the second check.
    run(0.45f);
    EXPECT_TRUE(a.in_transition(0));
    run(0.1f);
    EXPECT_EQ(playing(), "Idle");

    engine::log_capture log;
    // An unknown name gives a warning and leaves the current state alone.
    a.play("Howl");
    EXPECT_TRUE(log.contains(engine::log_level::warning, "has no such state"));
    EXPECT_EQ(playing(), "Idle");
}

TEST_F(wolf_scene, a_walking_clip_moves_the_root_and_idle_does_not) {
    a.set_apply_root_motion(true);
    // A yaw of 90 degrees turns the clip's local +z motion into world +x, so 2 s of Walk at 1.5
    // m/s ends at x = 3. Motion applied without the object's rotation would show up in z.
    o.transform().set_rotation(engine::quat::euler(0, 90, 0));
    run(1.0f);
    EXPECT_EQ(o.transform().position(), vec3::zero());
    EXPECT_EQ(a.delta_position(), vec3::zero());
    a.play("Walk");
    run(2.0f);
    EXPECT_NEAR(o.transform().position().x, 3.0f, 1e-3f) << "1.5 m/s along the wolf's facing";
    EXPECT_NEAR(a.velocity().length(), 1.5f, 1e-3f);
}

TEST(animator_controller, looping_clips_fire_their_events_once_per_loop) {
    engine::world w;
    auto& o = w.create_object("Deer");
    auto& j = o.add_component<jaws>();
    auto& a = o.add_component<animator>();
    animator_controller c;
    c.name = "Deer";
    engine::animator_layer_def base;
    // One event sits at the very start of the loop, the other at its middle. The first must fire
    // when the clip begins as well as each time it wraps.
    base.states = {{"Graze", 0.7f, 1, true, {{0.0f, "Breathe", {}}, {0.35f, "Breathe", {}}}, {}, 0}};
    c.layers = {base};
    a.set_controller(c);
    w.run_frames(141, 0.03f); // 4.23 s: 6 loops and the start of a seventh
    // Six loops of 0.7 s take 4.2 s and give 12 events; the remaining 0.03 s fires the start event
    // of the seventh loop, making 13.
    EXPECT_EQ(j.breaths, 13);
}

TEST(animator_controller, layers_carry_their_weights_and_play_their_own_states) {
    engine::world w;
    auto& o = w.create_object("Hunter");
    auto& a = o.add_component<animator>();
    animator_controller c = wolf();
    c.layers[0].weight = 0.25f; // the base layer weighs 1 whatever the data says
    engine::animator_layer_def arms;
    arms.name = "Arms";
    arms.weight = 0.6f;
    arms.states = {{"Hold", 1.0f, 1, true, {}, {}, 0}, {"Reload", 0.5f, 1, false, {}, {}, 0}};
    // With a fade of 0 the layer changes state in one go, so no blend has to be waited for after
    // the 0.5 s clip ends.
    arms.transitions = {{"Reload", "Hold", {}, true, 1.0f, 0, 0}};
    c.layers.push_back(arms);
    a.set_controller(c);
    EXPECT_FLOAT_EQ(a.layer_weight(0), 1.0f);
    EXPECT_FLOAT_EQ(a.layer_weight(1), 0.6f);
    a.set_layer_weight(1, 0.9f);
    EXPECT_FLOAT_EQ(a.layer_weight(1), 0.9f);

    a.play("Reload", 1);
    w.run_frames(4, frame);
    EXPECT_EQ(a.current_state_info(1).name, "Reload");
    EXPECT_EQ(a.current_state_info(0).name, "Idle") << "the base layer plays on as it was";
    // 4 frames of 0.05 s in a 2 s clip give 0.1: playing a state on layer 1 did not restart layer
    // 0.
    EXPECT_NEAR(a.current_state_info(0).normalized_time, 4 * frame / 2.0f, 1e-4f);
    // Twelve frames in all are 0.6 s, past the 0.5 s reload.
    w.run_frames(8, frame);
    EXPECT_EQ(a.current_state_info(1).name, "Hold") << "the reload played out on its own layer";
    EXPECT_FLOAT_EQ(a.layer_weight(1), 0.9f) << "weights stay as set while the layers play";
}

TEST(animator_controller, conditions_compare_parameters) {
    struct row {
        parameter_kind kind;
        condition_mode mode;
        float threshold;
        float value;
        bool taken;
    };
    // The second row has value and threshold equal, which pins greater as a strict comparison.
    const row rows[] = {
        {parameter_kind::number, condition_mode::greater, 0.1f, 0.2f, true},
        {parameter_kind::number, condition_mode::greater, 0.1f, 0.1f, false},
        {parameter_kind::number, condition_mode::less, 0.1f, 0.0f, true},
        {parameter_kind::integer, condition_mode::equals, 3, 3, true},
        {parameter_kind::integer, condition_mode::equals, 3, 2, false},
        {parameter_kind::integer, condition_mode::not_equal, 3, 2, true},
        {parameter_kind::boolean, condition_mode::if_true, 0, 1, true},
        {parameter_kind::boolean, condition_mode::if_false, 0, 1, false},
        {parameter_kind::boolean, condition_mode::if_false, 0, 0, true},
    };
    for (const row& r : rows) {
        // Each row gets its own world, so a transition taken in one cannot affect the next.
        engine::world w;
        auto& a = w.create_object("Guard").add_component<animator>();
        animator_controller c;
        c.parameters = {{"P", r.kind, 0}};
        engine::animator_layer_def base;
        base.states = {{"Stand", 1, 1, true, {}, {}, 0}, {"Move", 1, 1, true, {}, {}, 0}};
        // No exit time and no fade: a condition that holds has put the animator in Move by the end
        // of a single step.
        base.transitions = {{"Stand", "Move", {{"P", r.mode, r.threshold}}, false, 1, 0, 0}};
        c.layers = {base};
        a.set_controller(c);
        // The table keeps every value as a float; it goes in through the setter that fits the
        // parameter's kind, with any nonzero value meaning true for a boolean.
        if (r.kind == parameter_kind::number) a.set_float("P", r.value);
        if (r.kind == parameter_kind::integer) a.set_integer("P", static_cast<int>(r.value));
        if (r.kind == parameter_kind::boolean) a.set_bool("P", r.value != 0);
        w.step(0.02f);
        EXPECT_EQ(a.state_is(0, "Move"), r.taken) << static_cast<int>(r.mode) << " " << r.value;
    }
}

TEST(animator_controller, an_any_state_transition_enters_its_state_once_and_lets_it_play_on) {
    engine::world w;
    auto& a = w.create_object("Deer").add_component<animator>();
    animator_controller c;
    c.parameters = {{"Moving", parameter_kind::boolean, 0}};
    engine::animator_layer_def base;
    base.states = {{"Stand", 1, 1, true, {}, {}, 0}, {"Run", 2, 1, true, {}, {}, 0}};
    // An empty source name makes the transition apply from any state, Run included. Its condition
    // stays true after entry, so it must not be taken again while Run is already playing.
    base.transitions = {{"", "Run", {{"Moving", condition_mode::if_true, 0}}, false, 1, 0, 0}};
    c.layers = {base};
    a.set_controller(c);
    w.run_frames(4, frame);
    EXPECT_EQ(a.current_state_info(0).name, "Stand") << "the condition does not hold";
    a.set_bool("Moving", true);
    w.run_frames(1, frame);
    ASSERT_EQ(a.current_state_info(0).name, "Run");
    w.run_frames(10, frame);
    EXPECT_EQ(a.current_state_info(0).name, "Run");
    // Ten frames are 0.5 s, or 0.25 of the 2 s clip, with two frames (0.05) of tolerance. A clip
    // restarted in each frame would stay near 0.
    EXPECT_NEAR(a.current_state_info(0).normalized_time, 10 * frame / 2.0f, 2 * frame / 2.0f)
        << "half a second into its 2 s clip: not restarted by its own transition";
}

TEST(animator_controller, faulty_transitions_are_logged_and_left_out) {
    engine::log_capture log;
    animator_controller c;
    c.name = "Broken";
    engine::animator_layer_def base;
    base.states = {{"Stand", 0, 1, true, {}, {}, 0}};
    // Three separate faults: a target state that does not exist, a condition on an undeclared
    // parameter, and a transition with neither a condition nor an exit time.
    base.transitions = {{"Stand", "Fly", {}, true, 1, 0, 0},
                        {"Stand", "Stand", {{"Missing", condition_mode::if_true, 0}}, false, 1, 0, 0},
                        {"Stand", "Stand", {}, false, 1, 0, 0}};
    c.layers = {base};
    const auto g = engine::animator_graph::make(c);
    EXPECT_TRUE(g->layers()[0].transitions.empty());
    // A state of length 0 is kept but given a length of 1. That is the fourth message, beside one
    // for each dropped transition.
    EXPECT_EQ(g->layers()[0].states[0].def.length, 1.0f);
    EXPECT_EQ(log.count("animator controller 'Broken'"), 4);
}

// Game code reacting to a clip event by changing the animator it came from.
class bite_reaction : public engine::component_of<bite_reaction> {
public:
    void OnAttack() {
        auto* a = object().get_component<animator>();
        a->set_controller(nullptr); // refused: the animator is playing the event's layer
        a->play("Walk");
    }
    const engine::call_table* calls() const override {
        static const engine::call_table table{nullptr, {engine::bind_call("OnAttack", &bite_reaction::OnAttack)}};
        return &table;
    }
};

TEST_F(wolf_scene, an_event_handler_may_change_the_state_but_not_the_controller) {
    // Both this component and jaws have an OnAttack, so the same event is counted by one and acted
    // on by the other.
    o.add_component<bite_reaction>();
    engine::log_capture log;
    a.play("Attack");
    run(0.7f);
    EXPECT_EQ(j.bites, 1);
    EXPECT_TRUE(log.contains(engine::log_level::warning, "cannot change during its own update"));
    EXPECT_NE(a.controller(), nullptr);
    EXPECT_EQ(playing(), "Walk");
    // Attack was left for Walk, which has no events, so the count must stay at 1 however long it
    // plays.
    run(1.0f);
    EXPECT_EQ(j.bites, 1);
}

// Reads the bones in the after-frame step, after a frame step that bent them.
class bone_reader : public engine::component_of<bone_reader> {
public:
    void on_frame() override {
        // Bends the head by 80 degrees, far from the 10 degrees of the pose, so what is read later
        // shows plainly whether the animator wrote the bone in between.
        if (auto* head = object().get_component<animator>()->bone_transform(engine::human_bone::head))
            head->set_local_rotation(engine::quat::euler(80, 0, 0));
    }
    void on_after_frame() override {
        seen = object().get_component<animator>()->bone_transform(engine::human_bone::head)->local_rotation();
    }
    engine::quat seen;
};

TEST(animator_controller, bones_are_posed_before_the_after_frame_step_while_the_animator_runs) {
    engine::world w;
    auto& body = w.create_object("Hunter");
    auto& head = w.create_object("Head", &body);
    // Set before the bone is handed to the animator; this is the rotation the animator is expected
    // to put back over the reader's.
    head.transform().set_local_rotation(engine::quat::euler(0, 10, 0));
    auto& a = body.add_component<animator>();
    a.set_bone(engine::human_bone::head, &head.transform());
    a.set_controller(wolf());
    auto& reader = body.add_component<bone_reader>();
    w.step(0.02f);
    EXPECT_LT(engine::quat::angle(reader.seen, engine::quat::euler(0, 10, 0)), 0.01f) << "the animated pose";
    // A disabled animator no longer writes the bone, so the 80 degrees set in the frame step are
    // still there after it.
    a.set_enabled(false); // a ragdoll takes over
    w.step(0.02f);
    EXPECT_LT(engine::quat::angle(reader.seen, engine::quat::euler(80, 0, 0)), 0.01f);
}

} // namespace
