/*
 * Drives keyboard, mouse, axis and touch input from script and checks what a game sees frame by
 * frame. Changes made through press, release, set_axis and the touch calls are queued, and the
 * next world step makes them visible. The tests therefore alternate between scripting a change and
 * stepping. A component writes down the state of one key in its frame step, which gives a list
 * with one entry per frame; the other tests read the shared input state directly after a step.
 * Faulty calls are checked through captured log text.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/app/log.h"
#include "engine/core/world.h"
#include "engine/input/input_state.h"

namespace {

using engine::input_state;
using engine::key_code;

constexpr float frame = 1.0f / 60.0f;

// Writes what a frame step sees of one key: d(own), h(eld), u(p), - (nothing).
class key_watcher : public engine::component_of<key_watcher> {
public:
    explicit key_watcher(key_code k = key_code::space) : key_(k) {}
    void on_frame() override {
        const input_state& in = input_state::current();
        std::string s;
        if (in.key_down(key_)) s += 'd';
        if (in.key_held(key_)) s += 'h';
        if (in.key_up(key_)) s += 'u';
        // A quiet frame still adds an entry, so the position in the list is the frame number.
        seen.push_back(s.empty() ? "-" : s);
    }
    std::vector<std::string> seen;

private:
    key_code key_;
};

// The order of the members matters: w must exist before current() is asked for its input and
// before the watcher is created in it.
class input_frames : public ::testing::Test {
protected:
    engine::world w;
    input_state& in = input_state::current();
    key_watcher& watch = w.create_object("watcher").add_component<key_watcher>(key_code::space);
};

using list = std::vector<std::string>;

// The six entries are one idle frame, three after the press and two after the release. Down shows
// only in the first frame of the three, and up comes in a frame that no longer counts as held.
TEST_F(input_frames, key_down_lasts_exactly_one_frame_and_held_continues) {
    w.step(frame); // first frame of the watcher
    in.press(key_code::space);
    w.run_frames(3, frame);
    in.release(key_code::space);
    w.run_frames(2, frame);
    EXPECT_EQ(watch.seen, (list{"-", "dh", "h", "h", "u", "-"}));
}

TEST_F(input_frames, a_press_and_release_between_two_frames_is_a_tap_in_one_frame) {
    in.press(key_code::space);
    in.release(key_code::space);
    w.run_frames(2, frame);
    // Both edges show in the same frame without held, so code that reads only key_held misses such
    // a tap.
    EXPECT_EQ(watch.seen, (list{"du", "-"}));
}

TEST_F(input_frames, pressing_a_held_key_again_is_no_second_down) {
    in.press(key_code::space);
    w.step(frame);
    in.press(key_code::space);
    w.step(frame);
    // A repeated press gives no new d, so code that acts on key_down does not fire twice.
    EXPECT_EQ(watch.seen, (list{"dh", "h"}));
}

TEST_F(input_frames, scripted_changes_wait_for_the_next_frame) {
    in.press(key_code::g);
    in.set_axis("Horizontal", 1.0f);
    // Still reads the old state, because no step has run since the press.
    EXPECT_FALSE(in.key_held(key_code::g));
    EXPECT_EQ(in.axis_raw("Horizontal"), 0.0f);
    w.step(frame);
    EXPECT_TRUE(in.key_down(key_code::g));
    EXPECT_EQ(in.axis_raw("Horizontal"), 1.0f);
}

TEST_F(input_frames, any_key_covers_keyboard_and_mouse_buttons) {
    EXPECT_FALSE(in.any_key_held());
    in.press(key_code::mouse1);
    w.step(frame);
    EXPECT_TRUE(in.any_key_down());
    EXPECT_TRUE(in.any_key_held());
    w.step(frame);
    EXPECT_FALSE(in.any_key_down());
    EXPECT_TRUE(in.any_key_held());
}

TEST_F(input_frames, axes_take_any_name_and_hold_their_value_until_changed) {
    EXPECT_EQ(in.axis("Mouse ScrollWheel"), 0.0f) << "a name never set reads 0";
    in.set_axis("Mouse X", -0.25f);
    // The axis is set once and read after three frames, so a value does not fall back to 0 by
    // itself.
    w.run_frames(3, frame);
    EXPECT_EQ(in.axis("Mouse X"), -0.25f);
    EXPECT_EQ(in.axis_raw("Mouse X"), -0.25f);
    in.set_axis("Mouse X", 0.0f);
    w.step(frame);
    EXPECT_EQ(in.axis("Mouse X"), 0.0f);
}

TEST_F(input_frames, a_smoothed_axis_follows_the_raw_value_at_its_rate_in_real_time) {
    in.set_axis_smoothing("Vertical", 3.0f); // units per second
    in.set_axis("Vertical", 1.0f);
    // The axis must still move with game time stopped: 3 units per second over 0.1 s gives 0.3.
    // Three more steps would reach 1.2, but it stops at 1.
    w.set_time_scale(0.0f); // real time, not game time
    w.step(0.1f);
    EXPECT_EQ(in.axis_raw("Vertical"), 1.0f);
    EXPECT_NEAR(in.axis("Vertical"), 0.3f, 1e-6f);
    w.run_frames(3, 0.1f);
    EXPECT_EQ(in.axis("Vertical"), 1.0f) << "stops at the raw value";
}

TEST_F(input_frames, an_axis_value_that_is_not_a_number_is_ignored) {
    engine::log_capture log;
    in.set_axis("Horizontal", 0.5f);
    w.step(frame);
    // The rejected value leaves the earlier 0.5 in place rather than resetting the axis.
    in.set_axis("Horizontal", std::nanf(""));
    w.step(frame);
    EXPECT_EQ(in.axis("Horizontal"), 0.5f);
    EXPECT_TRUE(log.contains("not a number"));
}

TEST_F(input_frames, a_finger_runs_through_its_phases_and_holds_the_primary_button) {
    // The 3 is the finger's id, while touch_at takes a position in the list of current touches,
    // here 0.
    in.begin_touch(3, {100, 200});
    w.step(frame);
    ASSERT_EQ(in.touch_count(), 1);
    EXPECT_EQ(in.touch_at(0).phase, engine::touch_phase::began);
    EXPECT_TRUE(in.key_down(key_code::mouse0));
    EXPECT_EQ(in.mouse_position(), (engine::vec2{100, 200}));

    w.step(frame);
    EXPECT_EQ(in.touch_at(0).phase, engine::touch_phase::still);

    in.move_touch(3, {110, 190});
    w.step(frame);
    EXPECT_EQ(in.touch_at(0).phase, engine::touch_phase::moved);
    // The movement is the difference from the last position: 110 - 100 = 10 and 190 - 200 = -10.
    EXPECT_EQ(in.touch_at(0).moved_by, (engine::vec2{10, -10}));
    EXPECT_EQ(in.mouse_position(), (engine::vec2{110, 190}));

    in.end_touch(3);
    w.step(frame);
    // The ended touch stays listed for one frame so that a frame step can see its last phase; the
    // step after drops it.
    ASSERT_EQ(in.touch_count(), 1) << "counted in the frame it ends";
    EXPECT_EQ(in.touch_at(0).phase, engine::touch_phase::ended);
    EXPECT_TRUE(in.key_up(key_code::mouse0));

    w.step(frame);
    EXPECT_EQ(in.touch_count(), 0);
    EXPECT_FALSE(in.key_held(key_code::mouse0));
}

TEST_F(input_frames, the_primary_button_stays_held_while_any_finger_or_the_mouse_holds_it) {
    in.begin_touch(0, {});
    in.begin_touch(1, {});
    // Three holders now share the button: two fingers and the mouse. Lifting both fingers must
    // give no key_up, which comes only when the last holder lets go.
    in.press(key_code::mouse0);
    w.step(frame);
    in.end_touch(0);
    in.end_touch(1);
    w.step(frame);
    EXPECT_TRUE(in.key_held(key_code::mouse0));
    EXPECT_FALSE(in.key_up(key_code::mouse0));
    in.release(key_code::mouse0);
    w.step(frame);
    EXPECT_TRUE(in.key_up(key_code::mouse0));
}

TEST_F(input_frames, touch_script_errors_are_logged_and_change_nothing) {
    engine::log_capture log;
    in.begin_touch(1, {});
    // The second start for finger 1 is reported and the first touch stays, hence a count of 1
    // below.
    in.begin_touch(1, {});
    in.move_touch(7, {5, 5});
    in.end_touch(8);
    w.step(frame);
    EXPECT_EQ(in.touch_count(), 1);
    EXPECT_TRUE(log.contains("finger 1 is already down"));
    EXPECT_TRUE(log.contains("finger 7 is not down"));
    EXPECT_TRUE(log.contains("finger 8 is not down"));

    // Ten more fingers on top of finger 1 make eleven, one over the limit, so one is refused and
    // the count stays at the maximum.
    for (int f = 2; f < 12; ++f) in.begin_touch(f, {});
    w.step(frame);
    EXPECT_EQ(in.touch_count(), input_state::max_touches);
    EXPECT_TRUE(log.contains("more than 10 fingers"));
}

TEST_F(input_frames, a_key_code_outside_the_numbering_is_refused) {
    engine::log_capture log;
    // The cast makes a value outside the numbering. Reading it back must give false, just as
    // pressing it must have no effect.
    in.press(static_cast<key_code>(999));
    w.step(frame);
    EXPECT_FALSE(in.key_held(static_cast<key_code>(999)));
    EXPECT_TRUE(log.contains("999 cannot be pressed"));
}

TEST(input_state_lifetime, each_world_starts_with_fresh_input) {
    {
        engine::world w;
        input_state::current().press(key_code::escape);
        w.step(frame);
        EXPECT_TRUE(input_state::current().key_held(key_code::escape));
    }
    // The first world has ended with its scope while escape was still held. The state is fetched
    // again through current(), and the key must not carry over.
    engine::world w;
    EXPECT_FALSE(input_state::current().key_held(key_code::escape));
}

} // namespace
