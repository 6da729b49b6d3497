/*
 * Fills the world with a single object whose name comes from the scene_names constant.
 */
#include "content/scenes/placeholder_scenes.h"

#include <string>

#include "engine/core/world.h"
#include "shell/scene_names.h"

namespace content {

void build_orlan_gifs_placeholder(engine::world& w) {
    w.create_object(std::string(scene_names::MainMenuDunmoorOrlanGifs));
}

} // namespace content
