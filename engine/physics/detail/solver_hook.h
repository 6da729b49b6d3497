#pragma once
// Constraints solved together with the contacts: the contact solver calls iterate() once in each of its velocity
// iterations, so joints and contacts settle on one answer.
#include <span>

#include "engine/physics/detail/contact_solver.h"

namespace engine {

class solver_hook {
public:
    virtual ~solver_hook() = default;
    virtual void iterate(std::span<solver_body> bodies) = 0;
};

} // namespace engine
