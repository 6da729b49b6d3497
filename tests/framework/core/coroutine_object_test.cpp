/*
 * Pins how a CoroutineObject handle starts, refuses, replaces and stops the single run it controls
 * on an owner component. The routines write a line for each frame they live through, so the
 * collected lines show exactly how far each run got. Start runs the routine at once up to its
 * first wait, which is why the first line is there before a frame has passed. The handle's own
 * idea of whether it is processing is checked separately, since it can outlast the run.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/core/coroutines/coroutine_object.h"
#include "framework_fixture.h"

namespace framework_tests {
namespace {

using TarvikFPSRuntime::CoroutineObject;
using Lines = std::vector<std::string>;

class Owner : public engine::component_of<Owner> {};

// Notes "<name><i>" in each of `frames` frames, then "<name> end".
engine::routine Ticks(Lines* lines, std::string name, int frames) {
    // With zero frames the loop is skipped and the routine ends without waiting, which some tests
    // use for a run that finishes inside Start.
    for (int i = 0; i < frames; ++i) {
        lines->push_back(name + std::to_string(i));
        co_await engine::next_frame{};
    }
    lines->push_back(name + " end");
}

class CoroutineObjectTest : public FrameworkFixture {
protected:
    CoroutineObject<>::Routine ticks(std::string name, int frames) {
        // Returns a factory, not a running routine. The name is captured by value because the
        // routine is made later, when Start calls it.
        return [this, name, frames] { return Ticks(&lines, name, frames); };
    }
    Owner& owner = w.create_object("owner").add_component<Owner>();
    // Has to be declared after owner, since members are initialised in that order and it is built
    // from the owner.
    CoroutineObject<> handle{owner};
    Lines lines;
};

TEST_F(CoroutineObjectTest, an_unforced_start_while_running_is_refused_and_the_run_goes_on) {
    ASSERT_TRUE(handle.Start(ticks("a", 2)));
    EXPECT_TRUE(handle.IsProcessing());
    EXPECT_FALSE(handle.Start(ticks("b", 1)));
    Frames(3);
    EXPECT_EQ(lines, (Lines{"a0", "a1", "a end"})) << "b never ran";
    EXPECT_FALSE(handle.IsProcessing()) << "a run that ends by itself leaves the handle idle";
    EXPECT_TRUE(handle.Start(ticks("c", 0)));
    EXPECT_EQ(lines.back(), "c end");
}

TEST_F(CoroutineObjectTest, a_forced_start_stops_the_run_and_starts_the_new_routine) {
    handle.Start(ticks("a", 5));
    Frames(1);
    EXPECT_TRUE(handle.Start(ticks("b", 1), true));
    Frames(3);
    // a0 comes from the first Start, a1 from the single frame, b0 from the forced Start itself and
    // b's end from the next frame; a writes nothing more.
    EXPECT_EQ(lines, (Lines{"a0", "a1", "b0", "b end"}));
    EXPECT_FALSE(handle.IsProcessing());
}

TEST_F(CoroutineObjectTest, a_routine_that_never_waits_leaves_the_handle_idle_at_once) {
    EXPECT_TRUE(handle.Start(ticks("a", 0)));
    EXPECT_FALSE(handle.IsProcessing());
    EXPECT_TRUE(handle.Start(ticks("b", 0)));
    EXPECT_EQ(lines, (Lines{"a end", "b end"}));
}

TEST_F(CoroutineObjectTest, stop_answers_whether_a_run_was_going_on) {
    EXPECT_FALSE(handle.Stop());
    handle.Start(ticks("a", 3));
    EXPECT_TRUE(handle.Stop());
    EXPECT_FALSE(handle.IsProcessing());
    Frames(3);
    EXPECT_EQ(lines, (Lines{"a0"}));
}

TEST_F(CoroutineObjectTest, the_handle_stays_processing_after_its_owner_is_switched_off_until_stopped) {
    handle.Start(ticks("a", 3));
    // Switching the object off ends the run in the engine without informing the handle, and
    // switching it on again does not revive the run. The handle keeps refusing unforced starts
    // until Stop clears it.
    owner.object().set_active(false);
    Frames(2);
    owner.object().set_active(true);
    Frames(2);
    EXPECT_EQ(lines, (Lines{"a0"})) << "the engine ended the run";
    EXPECT_TRUE(handle.IsProcessing()) << "but the handle was not told";
    EXPECT_FALSE(handle.Start(ticks("b", 0)));
    EXPECT_TRUE(handle.Stop());
    EXPECT_TRUE(handle.Start(ticks("b", 0)));
    EXPECT_EQ(lines.back(), "b end");
}

TEST_F(CoroutineObjectTest, a_start_on_a_switched_off_owner_is_refused) {
    owner.object().set_active(false);
    engine::log_capture log;
    EXPECT_FALSE(handle.Start(ticks("a", 1)));
    EXPECT_FALSE(handle.IsProcessing());
    EXPECT_TRUE(lines.empty());
}

TEST_F(CoroutineObjectTest, arguments_are_captured_at_start) {
    CoroutineObject<std::string, int> two{owner};
    std::string name = "x";
    ASSERT_TRUE(two.Start([this](std::string n, int frames) { return Ticks(&lines, std::move(n), frames); }, name, 1));
    // Changed while the routine is waiting: its last line is put together a frame later and still
    // has to use the name given at the start.
    name = "changed";
    Frames(1);
    EXPECT_EQ(lines, (Lines{"x0", "x end"}));
    EXPECT_EQ(two.GetOwner(), &owner);
}

TEST_F(CoroutineObjectTest, a_handle_that_goes_away_stops_its_run) {
    {
        // The handle goes out of scope at the closing brace while its run is waiting, so the
        // frames that follow add no lines.
        CoroutineObject<> local{owner};
        local.Start(ticks("a", 3));
    }
    Frames(3);
    EXPECT_EQ(lines, (Lines{"a0"}));
}

} // namespace
} // namespace framework_tests
