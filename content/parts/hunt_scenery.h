#pragma once
// The trees and rocks of the hunting grounds (content/data/scenery.h), standing on the hunting terrain: a tree is a
// trunk of bark, a rock a block of stone (the physic materials the shots' marks are chosen by), solid to the hunter
// and to shots. They stay off the navigation meshes, which are the hunting ground's own.
#include <memory>
#include <string_view>

namespace engine {
class physic_material;
class scene_object;
class world;
} // namespace engine

namespace content {

struct hunt_surfaces;

// The camp's shade trees, under the camp's object.
void add_camp_trees(engine::world& w, engine::scene_object& camp, const hunt_surfaces& surfaces);
// A level's copse and rocks, under its root ("<level>_Tree_<n>", "<level>_Rock_<n>").
void add_level_scenery(engine::world& w, engine::scene_object& level_root, std::string_view level_name,
                       const hunt_surfaces& surfaces);

} // namespace content
