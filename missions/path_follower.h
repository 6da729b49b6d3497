#pragma once
// The route step shared by the ship and the scripted vehicle: turn toward the next point (at most rotationSpeed
// degrees per second), move toward it (movementSpeed metres per second), and once this frame's step is at least
// the distance left after the move, take the next point (back to the first after the last). Missing points are
// skipped as if reached.
#include <vector>

#include "engine/core/handle.h"
#include "engine/math/vec3.h"

namespace engine {
class transform;
}

namespace path_follower {

// True when the step passed a point; index is then the next point's (0 after the last) and previous holds the
// position at the pass. An empty path does nothing.
bool step(engine::transform& mover, const std::vector<engine::handle<engine::transform>>& path, int& index,
          engine::vec3& previous, float movementSpeed, float rotationSpeed);

} // namespace path_follower
