#pragma once
#include "framework/characters/controller/controller_state.h"

namespace TarvikFPSRuntime {

class IControllerState {
public:
    virtual ~IControllerState() = default;
    virtual ControllerState GetState() const = 0;
    // The whole state equals value.
    virtual bool CompareState(ControllerState value) const = 0;
    // Every bit of value is set.
    virtual bool HasState(ControllerState value) const = 0;
};

} // namespace TarvikFPSRuntime
