/*
 * Masks invokeTime with the asked flags and fires on a full match: 1 asked for 2 gives 0, so
 * nothing fires.
 */
#include "framework/characters/ai/navigation/destination_event.h"

namespace TarvikFPSRuntime::AI {

void DestinationEvent::InvokeEvent(InvokeTime invokeTime_) {
    const auto asked = static_cast<std::uint32_t>(invokeTime_);
    if ((static_cast<std::uint32_t>(invokeTime) & asked) == asked) eventCallback.invoke();
}

} // namespace TarvikFPSRuntime::AI
