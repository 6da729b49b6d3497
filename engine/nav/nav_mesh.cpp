#include "engine/nav/nav_mesh.h"

namespace engine {

nav_mesh_hit nav_mesh::sample_position(vec3 source, float /*max_distance*/, std::int32_t /*area_mask*/) {
    return {source, 0.0f, true};
}

} // namespace engine
