/*
 * Checks where the static AInput queries get their answers: from the touch controls on Android,
 * and elsewhere from the engine's keys and axes through a controller's mapping. The fixture starts
 * as Android, and a test calls OffAndroid() first to get the other path. Keys and touch controls
 * are shared state that a test sets directly, and a frame must run before a change is read as
 * pressed or released. Two tests at the end edit the mapping table alone, without a world.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/input/input_state.h"
#include "engine/scene/scene_manager.h"
#include "framework/core/input/a_input.h"
#include "framework/core/input/default_input_controller.h"
#include "framework/core/input/default_input_mapping.h"
#include "framework_fixture.h"
#include "services/touch_controls.h"

namespace framework_tests {
namespace {

using TarvikFPSRuntime::AInput;
using TarvikFPSRuntime::DefaultInputController;
using TarvikFPSRuntime::DefaultInputMapping;

class AInputTest : public FrameworkFixture {
protected:
    // Passing false leaves the controller without a mapping, as when no asset has been assigned to
    // it.
    DefaultInputController& PlaceController(bool with_mapping = true) {
        auto& c = w.create_object("input").add_component<DefaultInputController>();
        if (with_mapping) c.SetDefaultInputMapping(std::make_shared<DefaultInputMapping>());
        return c;
    }
    engine::input_state& keys = engine::input_state::current();
    services::touch_controls& touch = services::touch_controls::current();
};

TEST_F(AInputTest, on_android_the_touch_controls_answer_whatever_the_mapping_says) {
    PlaceController();
    // Keys and touch controls are given conflicting values on purpose: an axis of -1 against 0.5
    // shows which source answered.
    keys.press(engine::key_code::left_shift);
    keys.set_axis("Horizontal", -1.0f);
    touch.hold("Jump");
    touch.set_axis("Horizontal", 0.5f);
    Frames(1);
    EXPECT_FALSE(AInput::GetButton("Sprint")) << "left shift is not asked on Android";
    EXPECT_TRUE(AInput::GetButtonDown("Jump"));
    EXPECT_TRUE(AInput::GetButton("Jump"));
    EXPECT_FLOAT_EQ(AInput::GetAxis("Horizontal"), 0.5f);
    EXPECT_FLOAT_EQ(AInput::GetAxisRaw("Horizontal"), 0.5f);
    touch.release("Jump");
    Frames(1);
    EXPECT_TRUE(AInput::GetButtonUp("Jump"));
    EXPECT_FLOAT_EQ(AInput::GetAxis("No Such Control"), 0.0f);
}

TEST_F(AInputTest, off_android_held_left_shift_is_sprint_every_frame_and_down_in_one_frame_only) {
    OffAndroid();
    PlaceController();
    keys.press(engine::key_code::left_shift);
    Frames(1);
    EXPECT_TRUE(AInput::GetButtonDown("Sprint"));
    EXPECT_TRUE(AInput::GetButton("Sprint"));
    // The key stays down for three more frames. Held must remain true in each, while down belongs
    // to the first frame alone.
    for (int i = 0; i < 3; ++i) {
        Frames(1);
        EXPECT_FALSE(AInput::GetButtonDown("Sprint"));
        EXPECT_TRUE(AInput::GetButton("Sprint"));
    }
    keys.release(engine::key_code::left_shift);
    Frames(1);
    EXPECT_TRUE(AInput::GetButtonUp("Sprint"));
    EXPECT_FALSE(AInput::GetButton("Sprint"));
}

TEST_F(AInputTest, off_android_axes_go_through_the_mapping_to_the_engine_axes) {
    OffAndroid();
    PlaceController();
    // At one unit per second the smoothed axis has covered just a single frame's share of the way
    // to 1, while the raw value is there at once.
    keys.set_axis_smoothing("Mouse X", 1.0f); // units per second
    keys.set_axis("Mouse X", 1.0f);
    keys.set_axis("Mouse ScrollWheel", -0.5f);
    Frames(1);
    EXPECT_FLOAT_EQ(AInput::GetAxisRaw("Mouse X"), 1.0f);
    EXPECT_LT(AInput::GetAxis("Mouse X"), 1.0f) << "the smoothed value follows";
    EXPECT_FLOAT_EQ(AInput::GetAxisRaw("Mouse ScrollWheel"), -0.5f);
    EXPECT_FLOAT_EQ(AInput::GetAxis("Unmapped"), 0.0f);
    EXPECT_FALSE(AInput::GetButton("Unmapped"));
}

TEST_F(AInputTest, off_android_without_a_mapping_asset_everything_reads_zero) {
    OffAndroid();
    PlaceController(false);
    keys.set_axis("Mouse X", 1.0f);
    keys.press(engine::key_code::left_shift);
    Frames(1);
    EXPECT_FLOAT_EQ(AInput::GetAxis("Mouse X"), 0.0f);
    EXPECT_FALSE(AInput::GetButton("Sprint"));
}

TEST_F(AInputTest, off_android_without_a_controller_at_first_use_it_answers_zero_for_the_run) {
    OffAndroid();
    // Starts capturing before the first query, because that query is what logs the error about the
    // missing controller.
    engine::log_capture log;
    keys.press(engine::key_code::left_shift);
    Frames(1);
    EXPECT_FALSE(AInput::GetButton("Sprint"));
    EXPECT_TRUE(log.contains(engine::log_level::error, "TarvikFPSRuntime.InputController"));
    // The key is still held and a working controller now exists, so a false answer can only mean
    // that the failed search is not repeated.
    PlaceController();
    Frames(1);
    EXPECT_FALSE(AInput::GetButton("Sprint")) << "bound once, at the first use";
}

TEST_F(AInputTest, off_android_the_controller_keeps_answering_for_the_run_after_it_is_destroyed) {
    OffAndroid();
    // The list is built by a lambda that is called on the spot. Level brings a controller with it,
    // and Next creates nothing.
    engine::scene_manager scenes(w, [this] {
        engine::scene_list list;
        list.add("Level", 0, [this](engine::world&) { PlaceController(); });
        list.add("Next", 1, [](engine::world&) {});
        return list;
    }());
    scenes.load_now("Level");
    keys.press(engine::key_code::left_shift);
    Frames(1);
    // This first query binds the controller, so it has to happen before the scene that owns the
    // controller goes away.
    ASSERT_TRUE(AInput::GetButton("Sprint"));

    // The controller goes with its scene; the next scene has none.
    scenes.load("Next");
    Frames(2);
    ASSERT_EQ(w.find_object_of_type<DefaultInputController>(true), nullptr);
    EXPECT_TRUE(AInput::GetButton("Sprint"));
    // A key held across the scene change is not a new press, so the previous frame's state must
    // have survived as well.
    EXPECT_FALSE(AInput::GetButtonDown("Sprint"));
    keys.release(engine::key_code::left_shift);
    keys.set_axis("Mouse X", 1.0f);
    Frames(1);
    EXPECT_TRUE(AInput::GetButtonUp("Sprint"));
    EXPECT_FLOAT_EQ(AInput::GetAxisRaw("Mouse X"), 1.0f);
    // Besides the key that was already held, a key first pressed after the controller is gone must
    // still find its mapping.
    keys.press(engine::key_code::space);
    Frames(1);
    EXPECT_TRUE(AInput::GetButtonDown("Jump"));
}

TEST_F(AInputTest, off_android_a_controller_switched_off_still_answers) {
    OffAndroid();
    DefaultInputController& controller = PlaceController();
    keys.press(engine::key_code::left_shift);
    Frames(1);
    ASSERT_TRUE(AInput::GetButton("Sprint"));
    // Switched off and then destroyed, both after the first query has bound it.
    controller.object().set_active(false);
    w.destroy(controller.object());
    Frames(1);
    EXPECT_TRUE(AInput::GetButton("Sprint"));
}

TEST_F(AInputTest, lock_cursor_on_start_locks_and_hides_the_cursor_in_the_first_frame) {
    DefaultInputController& controller = PlaceController();
    controller.LockCursorOnStart(true);
    // Asking for the lock changes nothing yet; it takes effect when the first frame runs.
    EXPECT_FALSE(keys.cursor_locked());
    Frames(1);
    EXPECT_TRUE(keys.cursor_locked());
    EXPECT_FALSE(keys.cursor_visible());
}

TEST(DefaultInputMappingTest, the_default_table_and_its_length) {
    DefaultInputMapping mapping;
    // The length is not a sum: 5 axes and 12 buttons give 5. The buttons count once the axes
    // dictionary is gone, and with neither the length is 0.
    EXPECT_EQ(mapping.GetMappingLength(), 5) << "with both dictionaries only the axes count";
    EXPECT_EQ(mapping.GetButtons()->Count(), 12);
    const std::pair<const char*, int> codes[] = {
        {"Sprint", 304},    {"Light Walk", 308},       {"Jump", 32},    {"Crouch", 306}, {"Fire", 323},
        {"Zoom", 324},      {"Change Fire Mode", 118}, {"Reload", 114}, {"Grab", 102},   {"Drop", 103},
        {"Left Tilt", 113}, {"Right Tilt", 101}};
    // The numbers are the key codes as integers; Jump's 32, for one, is the space key. Comparing
    // integers pins the values themselves, not just the enumerator names.
    for (const auto& [name, code] : codes) EXPECT_EQ(static_cast<int>(mapping.GetButton(name)), code) << name;
    EXPECT_EQ(mapping.GetAxis("Mouse ScrollWheel"), "Mouse ScrollWheel");

    mapping.SetAxes(std::nullopt);
    EXPECT_EQ(mapping.GetMappingLength(), 12) << "without axes the buttons count";
    EXPECT_FALSE(mapping.AddAxis("Lean", "Lean")) << "no dictionary: nothing added";
    mapping.SetButtons(std::nullopt);
    EXPECT_EQ(mapping.GetMappingLength(), 0);
}

TEST(DefaultInputMappingTest, edits_follow_the_dictionary_rules) {
    DefaultInputMapping mapping;
    EXPECT_FALSE(mapping.AddButtons("Jump", engine::key_code::j)) << "a present key is refused";
    EXPECT_EQ(mapping.GetButton("Jump"), engine::key_code::space);
    // Unlike AddButtons, which leaves a present entry as it is, this overwrites it.
    mapping.SetButton("Jump", engine::key_code::j);
    EXPECT_EQ(mapping.GetButton("Jump"), engine::key_code::j);
    EXPECT_TRUE(mapping.RemoveAxis("Vertical"));
    EXPECT_FALSE(mapping.RemoveAxis("Vertical"));
    EXPECT_FALSE(mapping.ContainAxis("Vertical"));
    // Filled beforehand to show that a failed lookup empties the string instead of leaving the
    // caller's old text in it.
    std::string axis = "left over";
    EXPECT_FALSE(mapping.TryGetAxis("Vertical", axis));
    EXPECT_TRUE(axis.empty());
    engine::log_capture log;
    // A missing button gives the none key and an error in the log, where TryGetAxis reports a miss
    // through its return value.
    EXPECT_EQ(mapping.GetButton("Nothing"), engine::key_code::none);
    EXPECT_TRUE(log.contains(engine::log_level::error, "not present"));
}

} // namespace
} // namespace framework_tests
