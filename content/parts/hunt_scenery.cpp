/*
 * Stands trees and rocks on the hunting terrain as single colliders, walking fixed tables of
 * spots. Every position passes through on_hunting_ground, so the tables give only x and z. The
 * camp's spots are used as world coordinates, while a level's spots are offsets from its root's
 * position, so the same copse and rocks are laid out around each level.
 */
#include "content/parts/hunt_scenery.h"

#include <string>

#include "content/data/scenery.h"
#include "content/parts/hunt_surfaces.h"
#include "content/parts/hunting_terrain.h"
#include "content/parts/scene_objects.h"
#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/capsule_collider.h"

namespace content {
namespace {

// The capsule's centre is lifted by half the height because the object's origin lies on the
// ground: a trunk 6 m high is centred 3 m up. Centred on the origin, it would stand half buried.
void add_tree(engine::world& w, engine::scene_object& parent, std::string name, engine::vec3 at, const tree_spot& t,
              const hunt_surfaces& surfaces) {
    engine::scene_object& tree = make_object(w, &parent, std::move(name));
    tree.transform().set_position(on_hunting_ground(at));
    auto& trunk = tree.add_component<engine::capsule_collider>(t.trunk, t.height, engine::capsule_axis::y,
                                                               engine::vec3{0, t.height * 0.5f, 0});
    trunk.set_material(surfaces.bark);
}

} // namespace

void add_camp_trees(engine::world& w, engine::scene_object& camp, const hunt_surfaces& surfaces) {
    for (std::size_t i = 0; i < camp_trees.size(); ++i) {
        const tree_spot& t = camp_trees[i];
        add_tree(w, camp, numbered("CampTree", i), {t.x, 0, t.z}, t, surfaces);
    }
}

void add_level_scenery(engine::world& w, engine::scene_object& level_root, std::string_view level_name,
                       const hunt_surfaces& surfaces) {
    const engine::vec3 centre = level_root.transform().position();
    const std::string name(level_name);
    for (std::size_t i = 0; i < level_trees.size(); ++i) {
        const tree_spot& t = level_trees[i];
        add_tree(w, level_root, numbered(name + "_Tree", i), centre + engine::vec3{t.x, 0, t.z}, t, surfaces);
    }
    // With a size of 2 the block's centre lies 0.8 above the ground point, so it reaches from 0.2
    // below to 1.8 above it.
    for (std::size_t i = 0; i < level_rocks.size(); ++i) {
        const rock_spot& r = level_rocks[i];
        engine::scene_object& rock = make_object(w, &level_root, numbered(name + "_Rock", i));
        rock.transform().set_position(on_hunting_ground(centre + engine::vec3{r.x, 0, r.z}));
        // Sunk a little into the slope, so that no gap shows under its downhill side.
        auto& block = rock.add_component<engine::box_collider>(engine::vec3{r.size, r.size, r.size},
                                                               engine::vec3{0, r.size * 0.4f, 0});
        block.set_material(surfaces.stone);
    }
}

} // namespace content
