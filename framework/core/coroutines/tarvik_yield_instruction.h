#pragma once
// A custom wait: a routine waits on it with `co_await engine::wait_for{wait};` and the engine asks its advance
// step (keep_waiting) at once, then once per frame from the next frame on.
//
// Advance step: a stopped wait is reset (paused and stopped cleared; executing stays set) and ends. The first
// advance sets executing and raises the started hook and callbacks. While paused, or while Update answers true,
// the wait goes on (Update is not asked while paused). Otherwise the done hook and callbacks are raised, the wait
// is stopped and ends.
// Pause acts only while executing and not paused; Resume always clears the pause and calls OnResumed; Terminate
// acts only while executing (terminated hook and callbacks, no done hook; the next advance ends the wait). Reset is
// Terminate followed by emptying the four callback lists. A wait may be waited on again: a stopped one ends at its
// first advance without any hook; after that it waits on Update again without the started hook.
// The wait must outlive every routine waiting on it.
#include <utility>

#include "engine/core/callback_list.h"
#include "engine/core/routine.h"
#include "framework/core/coroutines/i_tarvik_yield_instruction.h"

namespace TarvikFPSRuntime {

class TarvikYieldInstruction : public engine::custom_wait, public ITarvikYieldInstruction {
public:
    TarvikYieldInstruction(const TarvikYieldInstruction&) = delete;
    TarvikYieldInstruction& operator=(const TarvikYieldInstruction&) = delete;

    // The advance step: true while the waiting goes on.
    bool keep_waiting() override;
    // The routine-element reset.
    virtual void ResetElement();

    bool IsExecuting() const override { return isExecuting; }
    bool IsPaused() const override { return isPaused; }
    void Pause() override;
    void Resume() override;
    void Terminate() override;

    Token AddOnStartedCallback(Callback callback) override { return OnStartedCallback.add(std::move(callback)); }
    void RemoveOnStartedCallback(Token token) override { OnStartedCallback.remove(token); }
    Token AddOnPausedCallback(Callback callback) override { return OnPausedCallback.add(std::move(callback)); }
    void RemoveOnPausedCallback(Token token) override { OnPausedCallback.remove(token); }
    Token AddOnTerminatedCallback(Callback callback) override { return OnTerminatedCallback.add(std::move(callback)); }
    void RemoveOnTerminatedCallback(Token token) override { OnTerminatedCallback.remove(token); }
    Token AddOnDoneCallback(Callback callback) override { return OnDoneCallback.add(std::move(callback)); }
    void RemoveOnDoneCallback(Token token) override { OnDoneCallback.remove(token); }

    // Terminate, then empty all four callback lists.
    void Reset();

protected:
    TarvikYieldInstruction() = default;

    virtual void OnStarted() {}
    virtual void OnPaused() {}
    virtual void OnResumed() {}
    virtual void OnTerminated() {}
    virtual void OnDone() {}
    // true: keep waiting.
    virtual bool Update() = 0;

    bool IsStopped() const { return isStopped; }

private:
    bool Stop();

    bool isExecuting = false;
    bool isPaused = false;
    bool isStopped = false;
    engine::callback_list<TarvikYieldInstruction&> OnStartedCallback;
    engine::callback_list<TarvikYieldInstruction&> OnPausedCallback;
    engine::callback_list<TarvikYieldInstruction&> OnTerminatedCallback;
    engine::callback_list<TarvikYieldInstruction&> OnDoneCallback;
};

} // namespace TarvikFPSRuntime
