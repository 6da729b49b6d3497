#pragma once
// The player's movement controller as the rest of the framework sees it: speeds, grounded, crouched and jumped
// tests, state, input, enabling, the code events, and the sprint flag with its designer-bound event. Callers reach
// the concrete controllers only through this contract.
#include "engine/core/component.h"
#include "engine/core/event_list.h"
#include "framework/characters/controller/i_controller.h"
#include "framework/characters/controller/i_controller_callbacks.h"
#include "framework/characters/controller/i_controller_crouched.h"
#include "framework/characters/controller/i_controller_enabled.h"
#include "framework/characters/controller/i_controller_grounded.h"
#include "framework/characters/controller/i_controller_input.h"
#include "framework/characters/controller/i_controller_jump.h"
#include "framework/characters/controller/i_controller_speed.h"
#include "framework/characters/controller/i_controller_state.h"

namespace TarvikFPSRuntime {

class ControllerBase : public engine::component,
                       public IController,
                       public IControllerSpeed,
                       public IControllerJump,
                       public IControllerState,
                       public IControllerInput,
                       public IControllerEnabled,
                       public IControllerGrounded,
                       public IControllerCrouched,
                       public IControllerCallbacks {
public:
    // Belong to no interface: the weapon animation's sprint parameter reads them.
    virtual bool IsSprinting() const = 0;
    virtual engine::event_list<>& GetSprintEvent() = 0;
};

} // namespace TarvikFPSRuntime
