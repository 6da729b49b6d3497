#pragma once
// The controller's code events: after each move (with the resulting velocity), on the landing edge, when a jump
// starts, when switched on and off.
#include "engine/core/callback_list.h"
#include "engine/math/vec3.h"

namespace TarvikFPSRuntime {

class IControllerCallbacks {
public:
    using MoveCallback = engine::callback_list<engine::vec3>::function;
    using Callback = engine::callback_list<>::function;
    using Token = engine::callback_list<>::token;

    virtual ~IControllerCallbacks() = default;
    virtual Token AddOnMoveCallback(MoveCallback callback) = 0;
    virtual void RemoveOnMoveCallback(Token token) = 0;
    virtual Token AddOnGroundedCallback(Callback callback) = 0;
    virtual void RemoveOnGroundedCallback(Token token) = 0;
    virtual Token AddOnJumpCallback(Callback callback) = 0;
    virtual void RemoveOnJumpCallback(Token token) = 0;
    virtual Token AddOnEnableCallback(Callback callback) = 0;
    virtual void RemoveOnEnableCallback(Token token) = 0;
    virtual Token AddOnDisableCallback(Callback callback) = 0;
    virtual void RemoveOnDisableCallback(Token token) = 0;
};

} // namespace TarvikFPSRuntime
