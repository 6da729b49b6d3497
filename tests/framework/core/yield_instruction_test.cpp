/*
 * Checks how a coroutine wait starts, pauses, ends and is used again, by recording its hooks,
 * Update calls and callbacks as strings in one ordered list. A scripted wait writes to that list,
 * and a routine awaiting it adds "waited" whenever a wait ends. The tests compare the whole list,
 * so a wrong order fails as surely as a missing call. Taking the list also empties it, which
 * limits a comparison to what happened since the last one.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/core/coroutines/tarvik_yield_instruction.h"
#include "framework_fixture.h"

namespace framework_tests {
namespace {

using Lines = std::vector<std::string>;

// Waits while `hold` is set; notes every hook, every Update and every callback.
class ScriptedWait final : public TarvikFPSRuntime::TarvikYieldInstruction {
public:
    // The callbacks capture this object's address, so it has to stay in place while they are
    // registered. Resuming gets a hook line but no callback line.
    explicit ScriptedWait(Lines& lines) : lines_(lines) {
        AddOnStartedCallback([this](TarvikYieldInstruction&) { lines_.push_back("started cb"); });
        AddOnPausedCallback([this](TarvikYieldInstruction&) { lines_.push_back("paused cb"); });
        AddOnTerminatedCallback([this](TarvikYieldInstruction&) { lines_.push_back("terminated cb"); });
        AddOnDoneCallback([this](TarvikYieldInstruction&) { lines_.push_back("done cb"); });
    }
    // Returned by Update: true keeps the wait going, and false lets the next Update end it.
    bool hold = true;

protected:
    void OnStarted() override { lines_.push_back("started"); }
    void OnPaused() override { lines_.push_back("paused"); }
    void OnResumed() override { lines_.push_back("resumed"); }
    void OnTerminated() override { lines_.push_back("terminated"); }
    void OnDone() override { lines_.push_back("done"); }
    bool Update() override {
        lines_.push_back("update");
        return hold;
    }

private:
    Lines& lines_;
};

class Owner : public engine::component_of<Owner> {};

// Waits on the wait `times` times, noting "waited" after each.
engine::routine WaitOn(ScriptedWait* wait, Lines* lines, int times) {
    // The same wait object is awaited in each round, so a second round shows how a used wait
    // behaves.
    for (int i = 0; i < times; ++i) {
        co_await engine::wait_for{*wait};
        lines->push_back("waited");
    }
}

class YieldInstructionTest : public FrameworkFixture {
protected:
    Lines take() { return std::exchange(lines, {}); }
    // Declared before the wait, which keeps a reference to it: members are destroyed in reverse
    // order, so the list outlives its writer.
    Lines lines;
    ScriptedWait wait{lines};
    Owner& owner = w.create_object("owner").add_component<Owner>();
};

TEST_F(YieldInstructionTest, pause_and_terminate_before_the_first_advance_do_nothing) {
    wait.Pause();
    wait.Terminate();
    EXPECT_TRUE(take().empty());
    EXPECT_FALSE(wait.IsPaused());
    EXPECT_FALSE(wait.IsExecuting());
    wait.Resume();
    EXPECT_EQ(take(), (Lines{"resumed"})) << "resume always calls its hook";
}

TEST_F(YieldInstructionTest, a_paused_wait_goes_on_without_asking_update_until_resumed) {
    owner.start_routine(WaitOn(&wait, &lines, 1));
    EXPECT_EQ(take(), (Lines{"started", "started cb", "update"})) << "first asked when yielded";
    Frames(1);
    EXPECT_EQ(take(), (Lines{"update"}));
    wait.Pause();
    wait.Pause();
    EXPECT_EQ(take(), (Lines{"paused", "paused cb"})) << "a second pause does nothing";
    // Update would now end the wait, so three silent frames prove that it is not being asked.
    wait.hold = false;
    Frames(3);
    EXPECT_TRUE(take().empty());
    wait.Resume();
    Frames(1);
    EXPECT_EQ(take(), (Lines{"resumed", "update", "done", "done cb", "waited"}));
}

TEST_F(YieldInstructionTest, a_terminated_wait_ends_at_its_next_advance_without_the_done_hook) {
    owner.start_routine(WaitOn(&wait, &lines, 1));
    Frames(2);
    take();
    // `hold` is still true, so the end of this wait comes from the termination and not from
    // Update. The hook and callback run inside this call, while the routine goes on a frame later.
    wait.Terminate();
    EXPECT_EQ(take(), (Lines{"terminated", "terminated cb"}));
    Frames(1);
    EXPECT_EQ(take(), (Lines{"waited"}));
    EXPECT_TRUE(wait.IsExecuting()) << "nothing clears executing";
}

TEST_F(YieldInstructionTest, a_done_wait_ends_at_once_when_waited_on_again_then_waits_anew_without_starting) {
    wait.hold = false;
    // With `hold` false neither wait needs a frame, so both rounds finish inside this call.
    owner.start_routine(WaitOn(&wait, &lines, 2));
    EXPECT_EQ(take(), (Lines{"started", "started cb", "update", "done", "done cb", "waited", "waited"}))
        << "yielded again, the stopped wait is reset and ends at once without any hook";
    wait.hold = true;
    owner.start_routine(WaitOn(&wait, &lines, 1));
    // One Update when the routine yields plus one in each of two frames makes the three expected
    // lines.
    Frames(2);
    EXPECT_EQ(take(), (Lines{"update", "update", "update"})) << "no started hook: still executing";
    wait.hold = false;
    Frames(1);
    EXPECT_EQ(take(), (Lines{"update", "done", "done cb", "waited"}));
}

TEST_F(YieldInstructionTest, reset_terminates_and_empties_every_callback_list) {
    owner.start_routine(WaitOn(&wait, &lines, 2));
    Frames(1);
    take();
    wait.Reset();
    EXPECT_EQ(take(), (Lines{"terminated", "terminated cb"}));
    // This frame ends the first wait and begins the second, giving "waited" and "update". The next
    // frame, with `hold` false, gives "update", "done" and "waited".
    Frames(1);
    wait.hold = false;
    Frames(1);
    EXPECT_EQ(take(), (Lines{"waited", "update", "update", "done", "waited"})) << "hooks stay, callbacks are gone";
}

TEST_F(YieldInstructionTest, a_removed_callback_is_not_raised) {
    const auto token = wait.AddOnDoneCallback([this](TarvikFPSRuntime::TarvikYieldInstruction& w_) {
        lines.push_back(&w_ == &wait ? "extra cb gets the wait" : "wrong wait");
    });
    wait.hold = false;
    // Asking the wait directly drives it without a routine or a frame.
    EXPECT_FALSE(wait.keep_waiting());
    EXPECT_EQ(take(), (Lines{"started", "started cb", "update", "done", "done cb", "extra cb gets the wait"}));
    wait.RemoveOnDoneCallback(token);
    // This call adds no lines, so the single "update", "done", "done cb" below comes from the
    // third call.
    EXPECT_FALSE(wait.keep_waiting()); // the stopped wait is reset
    EXPECT_FALSE(wait.keep_waiting());
    EXPECT_EQ(take(), (Lines{"update", "done", "done cb"}));
}

} // namespace
} // namespace framework_tests
