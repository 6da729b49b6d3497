#pragma once
// Waits for a logical button of AInput (the touch controls on Android, the input controller elsewhere): Pressed
// ends in the frame it goes down, Hold in a frame it is held, Released in the frame it is released. Any other
// InputEvent value waits for ever.
#include <string>
#include <utility>

#include "framework/core/coroutines/input_event.h"
#include "framework/core/coroutines/tarvik_yield_instruction.h"

namespace TarvikFPSRuntime {

class WaitForAInput final : public TarvikYieldInstruction {
public:
    WaitForAInput(std::string buttonName_, InputEvent inputEvent_)
        : buttonName(std::move(buttonName_)), inputEvent(inputEvent_) {}

protected:
    bool Update() override;

private:
    std::string buttonName;
    InputEvent inputEvent;
};

} // namespace TarvikFPSRuntime
