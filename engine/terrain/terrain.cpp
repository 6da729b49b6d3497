/*
 * Reads a terrain's position from its transform and lists the current world's terrains, or none
 * without a world.
 */
#include "engine/terrain/terrain.h"

#include "engine/core/world.h"

namespace engine {

vec3 terrain::position() const { return transform().position(); }

std::vector<terrain*> terrain::active_terrains() {
    if (!world::exists()) return {};
    return world::current().find_objects_of_type<terrain>();
}

} // namespace engine
