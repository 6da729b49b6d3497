/*
 * Checks in which frame the input waits end. A routine on an owner component awaits the wait
 * object and stores the frame number when it resumes, while the test presses and releases keys or
 * touch buttons between frames. An empty result therefore means the wait is still going on. The
 * cases cover touch buttons, key codes, named buttons and the mapping read by a controller off
 * Android.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "engine/input/input_state.h"
#include "framework/core/coroutines/wait_for_a_input.h"
#include "framework/core/coroutines/wait_for_button.h"
#include "framework/core/coroutines/wait_for_key_code.h"
#include "framework/core/input/default_input_controller.h"
#include "framework/core/input/named_buttons.h"
#include "framework_fixture.h"
#include "services/touch_controls.h"

namespace framework_tests {
namespace {

using TarvikFPSRuntime::InputEvent;
using TarvikFPSRuntime::TarvikYieldInstruction;

class Owner : public engine::component_of<Owner> {};

// Notes the frame in which the wait ended.
engine::routine Await(TarvikYieldInstruction* wait, std::optional<std::uint64_t>* ended) {
    // The routine holds just a pointer, so the wait object must stay alive for as long as it is
    // being awaited.
    co_await engine::wait_for{*wait};
    *ended = engine::time().frame;
}

// Waits a frame, then on the wait: the wait is made inside the routine phase of the next frame.
engine::routine AwaitNextFrame(TarvikYieldInstruction* wait, std::optional<std::uint64_t>* ended) {
    co_await engine::next_frame{};
    co_await engine::wait_for{*wait};
    *ended = engine::time().frame;
}

class InputWaitTest : public FrameworkFixture {
protected:
    void Start(TarvikYieldInstruction& wait) { owner.start_routine(Await(&wait, &ended)); }
    // Runs one frame; true when the wait ended in it.
    bool EndsInNextFrame() {
        // Read before the frame runs, because running it moves the counter on. An empty result
        // compares unequal to any number, so a wait that has not ended gives false.
        const std::uint64_t this_frame = w.time().frame;
        Frames(1);
        return ended == this_frame;
    }
    Owner& owner = w.create_object("owner").add_component<Owner>();
    std::optional<std::uint64_t> ended;
    engine::input_state& keys = engine::input_state::current();
    services::touch_controls& touch = services::touch_controls::current();
};

TEST_F(InputWaitTest, a_input_pressed_ends_in_the_frame_the_touch_button_goes_down) {
    TarvikFPSRuntime::WaitForAInput wait("Fire", InputEvent::Pressed);
    Start(wait);
    Frames(3);
    EXPECT_FALSE(ended);
    touch.press("Fire");
    EXPECT_TRUE(EndsInNextFrame());
}

TEST_F(InputWaitTest, key_code_pressed_yielded_in_the_frame_the_key_goes_down_sees_that_press) {
    TarvikFPSRuntime::WaitForKeyCode wait(engine::key_code::g, InputEvent::Pressed);
    owner.start_routine(AwaitNextFrame(&wait, &ended));
    // The press comes while the routine is still in its one-frame delay, so the wait is first
    // reached in the very frame in which the key goes down. A wait that skipped its first check
    // would miss the press.
    keys.press(engine::key_code::g);
    EXPECT_TRUE(EndsInNextFrame());
}

TEST_F(InputWaitTest, a_input_off_android_reads_the_controller_mapping) {
    // Without this switch the same wait follows the touch button, as in the first test; off
    // Android it goes through the controller and its mapping, where Fire answers to the left mouse
    // button.
    OffAndroid();
    auto& controller = w.create_object("input").add_component<TarvikFPSRuntime::DefaultInputController>();
    controller.SetDefaultInputMapping(std::make_shared<TarvikFPSRuntime::DefaultInputMapping>());
    TarvikFPSRuntime::WaitForAInput wait("Fire", InputEvent::Released);
    Start(wait);
    keys.press(engine::key_code::mouse0);
    Frames(2);
    EXPECT_FALSE(ended);
    keys.release(engine::key_code::mouse0);
    EXPECT_TRUE(EndsInNextFrame());
}

TEST_F(InputWaitTest, key_code_released_ends_when_the_key_is_released_not_when_pressed) {
    TarvikFPSRuntime::WaitForKeyCode wait(engine::key_code::g, InputEvent::Released);
    Start(wait);
    keys.press(engine::key_code::g);
    // Neither the press nor the frames in which the key is held may end a wait for release.
    Frames(3);
    EXPECT_FALSE(ended);
    keys.release(engine::key_code::g);
    EXPECT_TRUE(EndsInNextFrame());
}

TEST_F(InputWaitTest, key_code_hold_ends_in_a_frame_the_key_is_held) {
    keys.press(engine::key_code::space);
    // Two frames pass so that the press is no longer new and the wait can end only on the key
    // being held.
    Frames(2);
    TarvikFPSRuntime::WaitForKeyCode wait(engine::key_code::space, InputEvent::Hold);
    Start(wait);
    EXPECT_TRUE(EndsInNextFrame());
}

TEST_F(InputWaitTest, named_button_pressed_ends_in_the_frame_its_key_goes_down) {
    TarvikFPSRuntime::NamedButtons::current().Bind("Jump", engine::key_code::space);
    TarvikFPSRuntime::WaitForButton wait("Jump", InputEvent::Pressed);
    Start(wait);
    Frames(2);
    EXPECT_FALSE(ended);
    keys.press(engine::key_code::space);
    EXPECT_TRUE(EndsInNextFrame());
}

TEST_F(InputWaitTest, an_unknown_input_event_waits_for_ever) {
    // The cast gives a value that matches none of the events the wait handles, so pressing,
    // holding and releasing the key all leave it waiting.
    TarvikFPSRuntime::WaitForKeyCode wait(engine::key_code::g, static_cast<InputEvent>(3));
    Start(wait);
    keys.press(engine::key_code::g);
    Frames(2);
    keys.release(engine::key_code::g);
    Frames(2);
    EXPECT_FALSE(ended);
}

} // namespace
} // namespace framework_tests
