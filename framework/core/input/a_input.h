#pragma once
// Input by logical name. Each call tests the running platform: on Android the on-screen touch controls answer,
// elsewhere the input controller service. The controller is bound once, at the first use of AInput, on every
// platform, and answers for the rest of the run: when its object is switched off or destroyed (a scene load), a
// copy of it taken at that moment (its designer fields: mapping asset and settings) goes on answering. When no
// concrete controller was loaded at the first use, every answer off Android is 0 or false for the run.
#include <memory>
#include <string_view>

#include "engine/core/handle.h"
#include "framework/core/input/input_controller.h"

namespace TarvikFPSRuntime {

class AInput {
public:
    AInput() = delete;

    static float GetAxis(std::string_view axisName);
    static float GetAxisRaw(std::string_view axisName);
    static bool GetButtonDown(std::string_view butoonName);
    static bool GetButton(std::string_view buttonName);
    static bool GetButtonUp(std::string_view buttonName);

    // Test support: the next use binds again. The game never calls it.
    static void ResetForTests();

private:
    friend class InputController;

    static InputController* Controller();
    // Called as the bound controller stops being active: keeps a copy that answers once it is gone.
    static void KeepCopyOf(const InputController& controller);
    static bool OnAndroid();
};

} // namespace TarvikFPSRuntime
