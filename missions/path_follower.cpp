/*
 * Advances one mover along a closed route by a single frame. The caller keeps index and previous
 * between calls, so movers can share a path without sharing progress.
 */
#include "missions/path_follower.h"

#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/math/quat.h"

namespace path_follower {

bool step(engine::transform& mover, const std::vector<engine::handle<engine::transform>>& path, int& index,
          engine::vec3& previous, float movementSpeed, float rotationSpeed) {
    const int count = static_cast<int>(path.size());
    if (count == 0) return false;
    // An index outside the path, such as 7 with 4 points, restarts the route at 0 instead of
    // reading past the end.
    if (index < 0 || index >= count) index = 0;
    const float dt = engine::time().delta;
    const float stride = movementSpeed * dt;
    bool passed = true;
    if (const engine::transform* point = path[static_cast<std::size_t>(index)].get()) {
        const engine::vec3 target = point->position();
        const engine::vec3 d = (target - mover.position()).normalized();
        if (d.sqr_length() > 0)
            mover.set_rotation(engine::quat::rotate_towards(mover.rotation(), engine::quat::look_rotation(d),
                                                            rotationSpeed * dt));
        mover.set_position(mover.position() + d * stride);
        // Measured after the move: from 0.8 away, a stride of 0.5 leaves 0.3 and passes. A slight
        // overshoot passes too.
        passed = stride >= (target - mover.position()).length();
    }
    if (!passed) return false;
    previous = mover.position();
    index = (index + 1) % count;
    return true;
}

} // namespace path_follower
