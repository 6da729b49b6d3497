/*
 * Starts a mode scene from a carousel slide, using the loading panel's own active state as the
 * lock against a second press.
 */
#include "shell/level_slide.h"

#include "engine/app/log.h"
#include "engine/core/scene_object.h"
#include "engine/store/active_store.h"
#include "shell/SceneLoader.h"

void level_slide::Play() {
    engine::scene_object* panel = loading_panel.get();
    SceneLoader* loader = panel != nullptr ? panel->get_component<SceneLoader>() : nullptr;
    if (loader == nullptr) {
        engine::log::error("level_slide: '" + object().name() + "' has no loading panel to load \"" + scene_name +
                           "\"");
        return;
    }
    if (panel->active_self()) {
        engine::log::info("level_slide: \"" + scene_name + "\" is already loading");
        return;
    }
    // Stored before the load because the mission manager reads the key at creation. The early
    // returns above come first, so a refused press leaves the key unchanged.
    if (!level_key.empty()) engine::settings().set_int(level_key, level);
    panel->set_active(true);
    loader->LoadScene(scene_name);
}

const engine::call_table* level_slide::calls() const {
    static const engine::call_table table{nullptr, {engine::bind_call("Play", &level_slide::Play)}};
    return &table;
}
