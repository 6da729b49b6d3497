/*
 * Gives read access to movement input, as one vector or as separate horizontal and vertical
 * values.
 */
#pragma once
#include "engine/math/vec2.h"

namespace TarvikFPSRuntime {

class IControllerInput {
public:
    virtual ~IControllerInput() = default;
    virtual engine::vec2 GetMovementInput() const = 0;
    virtual float GetHorizontalInput() const = 0;
    virtual float GetVerticalInput() const = 0;
};

} // namespace TarvikFPSRuntime
