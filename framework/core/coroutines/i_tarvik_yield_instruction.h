/*
 * Declares the control surface of a custom wait, so that a holder can pause, resume, end or
 * observe it without its concrete type. Each Add call hands back a token, which the caller keeps
 * to remove that same callback later.
 */
#pragma once
// A custom wait with pause, resume and terminate, and four callback lists (each callback receives the wait).
#include <functional>

#include "engine/core/callback_list.h"

namespace TarvikFPSRuntime {

// A forward declaration is enough, because callbacks take the wait by reference. The class derives
// from the interface below, so including its header here would be circular.
class TarvikYieldInstruction;

class ITarvikYieldInstruction {
public:
    using Callback = std::function<void(TarvikYieldInstruction&)>;
    using Token = engine::callback_list<TarvikYieldInstruction&>::token;

    virtual ~ITarvikYieldInstruction() = default;

    virtual bool IsExecuting() const = 0;
    virtual bool IsPaused() const = 0;
    virtual void Pause() = 0;
    // Has no callback list of its own, so a listener on the paused list is not told when the wait
    // goes on.
    virtual void Resume() = 0;
    virtual void Terminate() = 0;

    virtual Token AddOnStartedCallback(Callback callback) = 0;
    virtual void RemoveOnStartedCallback(Token token) = 0;
    virtual Token AddOnPausedCallback(Callback callback) = 0;
    virtual void RemoveOnPausedCallback(Token token) = 0;
    virtual Token AddOnTerminatedCallback(Callback callback) = 0;
    virtual void RemoveOnTerminatedCallback(Token token) = 0;
    virtual Token AddOnDoneCallback(Callback callback) = 0;
    virtual void RemoveOnDoneCallback(Token token) = 0;
};

} // namespace TarvikFPSRuntime
