#pragma once
// Input by logical name. Each call tests the running platform: on Android the on-screen touch controls answer,
// elsewhere the input controller service. The controller is bound once, at the first use of AInput, on every
// platform; it is held weakly, so once it is gone (or when no concrete controller was loaded at the first use)
// every answer off Android is 0 or false.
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
    static InputController* Controller();
    static bool OnAndroid();
};

} // namespace TarvikFPSRuntime
