/*
 * Answers input queries from the touch controls or from one bound InputController. The queries go
 * through Controller(), which binds on first use and then yields the live controller or, once that
 * is gone, the copy KeepCopyOf stored. This state sits in one shared Binding that ResetForTests
 * replaces whole.
 */
#include "framework/core/input/a_input.h"

#include "engine/app/application.h"
#include "engine/app/statics.h"
#include "services/touch_controls.h"

namespace TarvikFPSRuntime {

namespace {
struct Binding {
    bool initialised = false;
    engine::handle<InputController> inputController;
    // The bound controller's id: the handle reads empty while a destroyed controller still runs its last steps.
    engine::handle_id boundId;
    // Outside every world: no steps, no handle; only its queries are asked.
    std::unique_ptr<engine::component> kept;
};
Binding& binding() {
    static Binding b;
    return b;
}
} // namespace

InputController* AInput::Controller() {
    Binding& b = binding();
    if (!b.initialised) {
        // Set before the lookup and whatever it finds, so a null Instance() is not looked up again
        // until ResetForTests.
        b.initialised = true;
        engine::statics::register_reset(&AInput::ResetForTests);
        b.inputController = Singleton<InputController>::Instance();
        if (InputController* bound = b.inputController.get()) b.boundId = bound->id();
    }
    if (InputController* live = b.inputController.get()) return live;
    // The downcast holds because KeepCopyOf, which fills kept, clones nothing but an
    // InputController; without a copy this gives null, which the queries turn into 0 or false.
    return static_cast<InputController*>(b.kept.get());
}

void AInput::KeepCopyOf(const InputController& controller) {
    Binding& b = binding();
    // With controller A bound, a second controller B has another id and must not replace A's copy;
    // serial 0 means nothing was bound.
    if (b.boundId.serial == 0 || !(b.boundId == controller.id())) return;
    std::unique_ptr<engine::component> copy = controller.clone();
    // An abstract controller type gives no copy; the last one kept stays.
    if (copy) b.kept = std::move(copy);
}

bool AInput::OnAndroid() { return engine::application::current().is_android(); }

void AInput::ResetForTests() { binding() = Binding{}; }

float AInput::GetAxis(std::string_view axisName) {
    // Fetched before the platform test so that the first query binds on Android too, though the
    // result is not used there.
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
