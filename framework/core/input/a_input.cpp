#include "framework/core/input/a_input.h"

#include "engine/app/application.h"
#include "framework/core/singleton/statics_reset.h"
#include "services/touch_controls.h"

namespace TarvikFPSRuntime {

namespace {
struct Binding {
    bool initialised = false;
    engine::handle<InputController> inputController;
};
Binding& binding() {
    static Binding b;
    return b;
}
} // namespace

InputController* AInput::Controller() {
    Binding& b = binding();
    if (!b.initialised) {
        b.initialised = true;
        RegisterStaticsReset(&AInput::ResetForTests);
        b.inputController = Singleton<InputController>::Instance();
    }
    return b.inputController.get();
}

bool AInput::OnAndroid() { return engine::application::current().is_android(); }

void AInput::ResetForTests() { binding() = Binding{}; }

float AInput::GetAxis(std::string_view axisName) {
    InputController* controller = Controller();
    if (OnAndroid()) return services::touch_controls::current().axis(axisName);
    return controller != nullptr ? controller->GetAxis(axisName) : 0.0f;
}

float AInput::GetAxisRaw(std::string_view axisName) {
    InputController* controller = Controller();
    if (OnAndroid()) return services::touch_controls::current().axis_raw(axisName);
    return controller != nullptr ? controller->GetAxisRaw(axisName) : 0.0f;
}

bool AInput::GetButtonDown(std::string_view butoonName) {
    InputController* controller = Controller();
    if (OnAndroid()) return services::touch_controls::current().button_down(butoonName);
    return controller != nullptr && controller->GetButtonDown(butoonName);
}

bool AInput::GetButton(std::string_view buttonName) {
    InputController* controller = Controller();
    if (OnAndroid()) return services::touch_controls::current().button(buttonName);
    return controller != nullptr && controller->GetButton(buttonName);
}

bool AInput::GetButtonUp(std::string_view buttonName) {
    InputController* controller = Controller();
    if (OnAndroid()) return services::touch_controls::current().button_up(buttonName);
    return controller != nullptr && controller->GetButtonUp(buttonName);
}

} // namespace TarvikFPSRuntime
