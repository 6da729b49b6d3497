/*
 * Drives a custom wait as a small state machine over three flags, advanced by keep_waiting and
 * steered from outside by Pause, Resume and Terminate. The outside calls set flags and raise
 * hooks; a routine waiting here notices them at the next advance.
 */
#include "framework/core/coroutines/tarvik_yield_instruction.h"

namespace TarvikFPSRuntime {

bool TarvikYieldInstruction::keep_waiting() {
    if (isStopped) {
        ResetElement();
        return false;
    }
    if (!isExecuting) {
        isExecuting = true;
        OnStarted();
        OnStartedCallback.raise(*this);
    }
    if (isPaused || Update()) return true;
    OnDone();
    OnDoneCallback.raise(*this);
    isStopped = true;
    return false;
}

void TarvikYieldInstruction::ResetElement() {
    isPaused = false;
    isStopped = false;
}

void TarvikYieldInstruction::Pause() {
    if (!isExecuting || isPaused) return;
    isPaused = true;
    OnPaused();
    OnPausedCallback.raise(*this);
}

void TarvikYieldInstruction::Resume() {
    isPaused = false;
    OnResumed();
}

bool TarvikYieldInstruction::Stop() {
    if (!isExecuting) return false;
    // ResetElement clears isStopped as well as the pause, so the stop mark must be set after it.
    // The other order would lose the stop.
    ResetElement();
    isStopped = true;
    return true;
}

void TarvikYieldInstruction::Terminate() {
    if (!Stop()) return;
    OnTerminated();
    OnTerminatedCallback.raise(*this);
}

void TarvikYieldInstruction::Reset() {
    // Comes first so that the terminated callbacks still run before their list is emptied.
    Terminate();
    OnStartedCallback.clear();
    OnPausedCallback.clear();
    OnTerminatedCallback.clear();
    OnDoneCallback.clear();
}

} // namespace TarvikFPSRuntime
