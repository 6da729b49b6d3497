/*
 * Keeps one process-wide park count and raises it with saturation.
 */
#include "missions/StaticVariable.h"

#include "engine/math/scalar.h"

int StaticVariable::count = 0;

int StaticVariable::add_park() {
    count = engine::mathf::saturating_add(count, 1);
    return count;
}
