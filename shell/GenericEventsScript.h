#pragma once
// A designer event raised by name (from animation events, buttons or other components).
#include "engine/core/component.h"
#include "engine/core/event_list.h"

class GenericEventsScript : public engine::component_of<GenericEventsScript> {
public:
    engine::event_list<> GenericEvent;

    void CallEvent() { GenericEvent.invoke(); }

    const engine::call_table* calls() const override;
};
