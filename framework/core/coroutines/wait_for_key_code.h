#pragma once
// Waits for a keyboard or mouse key: Pressed ends in the frame it goes down, Hold in a frame it is held, Released
// in the frame it is released. Any other InputEvent value waits for ever.
#include "engine/input/key_code.h"
#include "framework/core/coroutines/input_event.h"
#include "framework/core/coroutines/tarvik_yield_instruction.h"

namespace TarvikFPSRuntime {

class WaitForKeyCode final : public TarvikYieldInstruction {
public:
    WaitForKeyCode(engine::key_code keycode_, InputEvent inputEvent_) : keycode(keycode_), inputEvent(inputEvent_) {}

protected:
    bool Update() override;

private:
    engine::key_code keycode;
    InputEvent inputEvent;
};

} // namespace TarvikFPSRuntime
