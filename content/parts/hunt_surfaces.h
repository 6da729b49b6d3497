#pragma once
// The physic materials of a hunting scene's colliders (content/data/surfaces.h), one object each: colliders and the
// impact decals' mapping know a surface by its material object.
#include <memory>
#include <vector>

namespace engine {
class physic_material;
}

namespace content {

struct hunt_surfaces {
    std::shared_ptr<engine::physic_material> hide;  // the animals and birds
    std::shared_ptr<engine::physic_material> bark;  // the trees
    std::shared_ptr<engine::physic_material> stone; // the rocks

    std::vector<std::shared_ptr<engine::physic_material>> all() const { return {hide, bark, stone}; }
};

hunt_surfaces make_hunt_surfaces();

} // namespace content
