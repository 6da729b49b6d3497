#pragma once
// The input controller service: answers logical axis and button names off Android (see AInput). Abstract, so the
// service is never created on demand: a concrete controller must be placed in a scene. A controller that overrides
// on_deactivate calls this class's, which lets AInput keep answering through a copy once the controller is gone.
#include <string_view>

#include "framework/core/singleton/singleton.h"

namespace TarvikFPSRuntime {

class InputController : public Singleton<InputController> {
public:
    virtual float GetAxis(std::string_view axisName) = 0;
    virtual float GetAxisRaw(std::string_view axisName) = 0;
    virtual bool GetButtonDown(std::string_view buttonName) = 0;
    virtual bool GetButton(std::string_view buttonName) = 0;
    virtual bool GetButtonUp(std::string_view buttonName) = 0;

    void on_deactivate() override;

protected:
    InputController() = default;
    InputController(const InputController&) = default;
};

} // namespace TarvikFPSRuntime
