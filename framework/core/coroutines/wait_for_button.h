#pragma once
// Waits for one of the engine's named buttons: Pressed ends in the frame it goes down, Hold in a frame it is held,
// Released in the frame it is released. Any other InputEvent value waits for ever.
#include <string>
#include <utility>

#include "framework/core/coroutines/input_event.h"
#include "framework/core/coroutines/tarvik_yield_instruction.h"

namespace TarvikFPSRuntime {

class WaitForButton final : public TarvikYieldInstruction {
public:
    WaitForButton(std::string buttonName_, InputEvent inputEvent_)
        : buttonName(std::move(buttonName_)), inputEvent(inputEvent_) {}

protected:
    bool Update() override;

private:
    std::string buttonName;
    InputEvent inputEvent;
};

} // namespace TarvikFPSRuntime
