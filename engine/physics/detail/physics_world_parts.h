#pragma once
// The machinery behind one physics_world: what is filed, the queries over it, the step and its calls.
#include <cstdint>

#include "engine/physics/detail/contact_dispatcher.h"
#include "engine/physics/detail/joint_solver.h"
#include "engine/physics/detail/pair_tracker.h"
#include "engine/physics/detail/physics_registry.h"
#include "engine/physics/detail/scene_queries.h"
#include "engine/physics/detail/simulation.h"
#include "engine/physics/physics_world.h"

namespace engine {

struct physics_world::parts {
    explicit parts(std::uint64_t world_serial) : registry(world_serial), queries(registry) {}

    physics_registry registry;
    scene_queries queries;
    simulation simulator;
    joint_solver joints;
    pair_tracker pairs;
    contact_dispatcher dispatcher;
};

} // namespace engine
