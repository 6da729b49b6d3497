/*
 * Each of the three builders puts a single object into the world, named with that scene's constant
 * from scene_names, and adds no component to it.
 */
#include "content/placeholder_scenes.h"

#include <string>

#include "engine/core/world.h"
#include "shell/scene_names.h"

namespace content {

void build_orlan_gifs_placeholder(engine::world& w) {
    w.create_object(std::string(scene_names::MainMenuDunmoorOrlanGifs));
}
void build_first_person_menu_placeholder(engine::world& w) { w.create_object(std::string(scene_names::MainMenu)); }
void build_first_person_gameplay_placeholder(engine::world& w) { w.create_object(std::string(scene_names::GamePlay)); }

} // namespace content
