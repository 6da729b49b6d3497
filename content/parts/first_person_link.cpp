/*
 * Joins a button, a loading panel and a level_slide so that one press runs Play with the
 * first-person menu as its target scene.
 */
#include "content/parts/first_person_link.h"

#include "content/ui/ui_kit.h"
#include "engine/core/world.h"
#include "engine/ui/canvas.h"
#include "shell/SceneLoader.h"
#include "shell/level_slide.h"
#include "shell/scene_names.h"

namespace content {

void add_first_person_link(engine::world& w) {
    engine::scene_object* panel = w.find("ModeSelectionPanel");
    if (panel == nullptr) {
        // This parent has nothing above it to supply a canvas, so it has to carry its own.
        panel = &ui_kit::make_object(w, nullptr, "FirstPersonLinkCanvas");
        panel->add_component<engine::canvas>();
    }
    SceneLoader& loader = ui_kit::make_loading_panel(w, panel, "FirstPersonLoadingPanel");
    engine::ui_button& b = ui_kit::make_button(w, panel, std::string(first_person_game_button));
    // Placed on the button's own object, so the two live and go together.
    auto& play = b.object().add_component<level_slide>();
    play.scene_name = std::string(scene_names::MainMenu);
    play.loading_panel = loader.object();
    b.on_click().bind(play, "Play");
}

} // namespace content
