/*
 * Answers input queries in two steps: the mapping asset turns the logical name into an engine axis
 * name or a key code, then the current input state is asked for that. EngineAxis and Key do the
 * first step for all five queries and report a failed lookup as null or false, which the queries
 * turn into 0 or false.
 */
#include "framework/core/input/default_input_controller.h"

#include "engine/input/input_state.h"

namespace TarvikFPSRuntime {

// The result points at axisScratch, so it holds only until the next EngineAxis call overwrites the
// string. Use it at once and do not store it.
const std::string* DefaultInputController::EngineAxis(std::string_view axisName) {
    if (!inputMapping || !inputMapping->TryGetAxis(axisName, axisScratch)) return nullptr;
    return &axisScratch;
}

bool DefaultInputController::Key(std::string_view buttonName, engine::key_code& key) const {
    return inputMapping && inputMapping->TryGetButton(buttonName, key);
}

float DefaultInputController::GetAxis(std::string_view axisName) {
    const std::string* axis = EngineAxis(axisName);
    return axis != nullptr ? engine::input_state::current().axis(*axis) : 0.0f;
}

float DefaultInputController::GetAxisRaw(std::string_view axisName) {
    const std::string* axis = EngineAxis(axisName);
    return axis != nullptr ? engine::input_state::current().axis_raw(*axis) : 0.0f;
}

bool DefaultInputController::GetButtonDown(std::string_view buttonName) {
    engine::key_code key{};
    // The short circuit keeps the input state from being asked about a key that was not found.
    return Key(buttonName, key) && engine::input_state::current().key_down(key);
}

bool DefaultInputController::GetButton(std::string_view buttonName) {
    engine::key_code key{};
    return Key(buttonName, key) && engine::input_state::current().key_held(key);
}

bool DefaultInputController::GetButtonUp(std::string_view buttonName) {
    engine::key_code key{};
    return Key(buttonName, key) && engine::input_state::current().key_up(key);
}

void DefaultInputController::on_first_frame() {
    // With the setting off, the cursor state is left as it is rather than unlocked or shown.
    if (!lockCursorOnStart) return;
    engine::input_state& input = engine::input_state::current();
    input.set_cursor_locked(true);
    input.set_cursor_visible(false);
}

} // namespace TarvikFPSRuntime
