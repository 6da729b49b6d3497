#pragma once
// Designer events of one patrol point: fired when the character has arrived and heads for the next point
// (OnReadched) and `delay` seconds later (OnComplete), as invokeTime allows.
#include <cstdint>

#include "engine/core/event_list.h"

namespace TarvikFPSRuntime::AI {

class DestinationEvent {
public:
    // Flags: Both has every bit.
    enum class InvokeTime : std::int32_t { Disabled = 0, OnComplete = 1, OnReadched = 2, Both = -1 };

    // Fires when every bit of invokeTime_ is in invokeTime (Disabled, with no bits, fires whatever invokeTime is).
    void InvokeEvent(InvokeTime invokeTime_);

    int GetIndex() const { return index; }
    void SetIndex(int value) { index = value; }
    float GetDelay() const { return delay; }
    void SetDelay(float value) { delay = value; }
    InvokeTime GetEventInvoke() const { return invokeTime; }
    void SetEventInvoke(InvokeTime value) { invokeTime = value; }
    engine::event_list<>& GetEventCallback() { return eventCallback; }
    void SetEventCallback(engine::event_list<> value) { eventCallback = std::move(value); }

    // Designer data.
    int index = 0;   // the destination it belongs to
    float delay = 0; // seconds between the reached and the complete firing
    InvokeTime invokeTime = InvokeTime::Disabled;
    engine::event_list<> eventCallback;
};

} // namespace TarvikFPSRuntime::AI
