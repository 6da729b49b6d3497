#pragma once
// One row of a crosshair's spreads by movement state: the spread the crosshair approaches while the controller's
// state equals `state` exactly.
#include "framework/characters/controller/controller_state.h"
#include "framework/ui/crosshair_spread.h"

namespace TarvikFPSRuntime::UI {

class CrosshairState {
public:
    static const CrosshairState none;

    CrosshairState() = default;
    CrosshairState(ControllerState state_, CrosshairSpread crosshairSpread_)
        : state(state_), crosshairSpread(crosshairSpread_) {}

    ControllerState GetState() const { return state; }
    void SetState(ControllerState v) { state = v; }
    const CrosshairSpread& GetCrosshairSpread() const { return crosshairSpread; }
    void SetCrosshairSpread(CrosshairSpread v) { crosshairSpread = v; }

    ControllerState state = ControllerState::None;
    CrosshairSpread crosshairSpread;
};

inline const CrosshairState CrosshairState::none{};

} // namespace TarvikFPSRuntime::UI
