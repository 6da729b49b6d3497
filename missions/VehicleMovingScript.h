#pragma once
// A scripted vehicle that drives its route once: at the end (its first pass of the last point) it raises its own
// GenericEventsScript at once, stops there and raises OnEndReached a second later. Switched off and on, it drives
// the route again from where its index stands and raises both once more.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/event_list.h"
#include "engine/core/handle.h"
#include "engine/math/vec3.h"

class GenericEventsScript;

class VehicleMovingScript : public engine::component_of<VehicleMovingScript> {
public:
    static constexpr float end_delay = 1; // seconds of game time before OnEndReached

    std::vector<engine::handle<engine::transform>> path;
    float movementSpeed = 1; // metres per second
    float rotationSpeed = 1; // degrees per second
    engine::event_list<> OnEndReached;
    int currentPathIndex = 0;
    engine::vec3 previousPosition;
    bool Once = true; // the end of the route not yet reached
    bool CanMove = true;
    engine::handle<GenericEventsScript> genericEvents; // may be absent

    void on_activate() override;
    void on_frame() override;

    void DelayStart() { OnEndReached.invoke(); }

    const engine::call_table* calls() const override;
};
