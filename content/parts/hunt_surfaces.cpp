/*
 * Makes three new materials on each call, so colliders and impact mapping must share one returned
 * set for their surfaces to match.
 */
#include "content/parts/hunt_surfaces.h"

#include <string>

#include "content/data/surfaces.h"
#include "engine/physics/physic_material.h"

namespace content {

hunt_surfaces make_hunt_surfaces() {
    return {.hide = engine::physic_material::make(std::string(hide_surface)),
            .bark = engine::physic_material::make(std::string(bark_surface)),
            .stone = engine::physic_material::make(std::string(stone_surface))};
}

} // namespace content
