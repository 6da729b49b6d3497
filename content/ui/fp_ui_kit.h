#pragma once
// Building blocks of the first-person game's two scenes: UI objects, buttons, panel switches and the reward
// triggers of rewarded videos. Every piece is named after what a player sees or presses.
#include <initializer_list>
#include <string>

#include "engine/core/handle.h"
#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"

class SceneLoader;

namespace fp_ui {

// A UI object (rect transform), inactive unless `active`.
engine::scene_object& object(engine::world& w, engine::scene_object* parent, std::string name, bool active = true);
engine::ui_button& button(engine::world& w, engine::scene_object* parent, std::string name);
engine::ui_text& text(engine::world& w, engine::scene_object* parent, std::string name, std::string shown = "");
engine::ui_image& image(engine::world& w, engine::scene_object* parent, std::string name, bool active = true);
// The press hides the first panels and shows the second (after the button's earlier bindings).
void switches(engine::ui_button& b, std::initializer_list<engine::scene_object*> hide,
              std::initializer_list<engine::scene_object*> show);
// A reward trigger under the parent: an inactive object with a ShowRewardedAd of the reward number; the button
// shows it, which asks the ad manager for a video.
void rewarded(engine::world& w, engine::ui_button& b, engine::scene_object& parent, const std::string& name,
              int reward);
// A loading panel (inactive) with its bar and percent text.
SceneLoader& loading_panel(engine::world& w, engine::scene_object* parent, std::string name);

} // namespace fp_ui
