#pragma once
// Holder of the shared parked-vehicle count of the current transport level. The count is static: it survives
// scene loads, and the UI managers set it to 0 whenever a level ends or the scene is left.
#include "engine/core/component.h"

class StaticVariable : public engine::component_of<StaticVariable> {
public:
    // Vehicles parked in the current transport level; 0 at start-up.
    static int count;

    // One more parked vehicle; the count stops at the int limit. Returns the new count.
    static int add_park();
};
