/*
 * Lets callers read a controller's velocity without knowing its concrete class.
 */
#pragma once
#include "engine/math/vec3.h"

namespace TarvikFPSRuntime {

class IController {
public:
    virtual ~IController() = default;
    virtual engine::vec3 GetVelocity() const = 0;
};

} // namespace TarvikFPSRuntime
