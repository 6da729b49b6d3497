#pragma once
// The UI kit every scene builds its canvases with: UI objects (a rect transform each), buttons (an image and the
// button; bound to a method by name, or switching panels), texts, images, reward triggers of rewarded videos,
// loading panels and the button click's sound source. Every piece is named after what a player sees or presses.
#include <initializer_list>
#include <optional>
#include <string>

#include "engine/core/handle.h"
#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"

class SceneLoader;

namespace ui_kit {

// A UI object (rect transform), switched off unless `active`.
engine::scene_object& make_object(engine::world& w, engine::scene_object* parent, std::string name, bool active = true);
engine::ui_button& make_button(engine::world& w, engine::scene_object* parent, std::string name);
// A button whose press calls `method` of `target` by name.
engine::ui_button& make_button(engine::world& w, engine::scene_object* parent, std::string name,
                               engine::component& target, std::string method);
engine::ui_text& make_text(engine::world& w, engine::scene_object* parent, std::string name, std::string shown = "");
engine::ui_image& make_image(engine::world& w, engine::scene_object* parent, std::string name, bool active = true);
// The press hides the first panels and shows the second (after the button's earlier bindings).
void switches(engine::ui_button& b, std::initializer_list<engine::scene_object*> hide,
              std::initializer_list<engine::scene_object*> show);
// A reward trigger under the parent: an inactive object with a ShowRewardedAd of the reward number; the button
// shows it, which asks the ad manager for a video.
void rewarded(engine::world& w, engine::ui_button& b, engine::scene_object& parent, const std::string& name,
              int reward);

// How a loading panel looks and waits: its loader switches as soon as the scene is ready (instant) or keeps the
// panel up for its minimum time; the bar fills from 0, and the value text shows the percentage.
struct loading_look {
    bool instant = true;
    std::optional<float> minimum_seconds = std::nullopt;        // none: the loader's own; seconds of game time
    std::string value_text = "0%";                              // shown until the first progress
    std::string value_name = "LoadingValue";                    // the value text's object
    std::optional<engine::fill_method> bar_fill = std::nullopt; // none: the image's own
};
// A loading panel (inactive) with its bar "LoadingBar" and value text.
SceneLoader& make_loading_panel(engine::world& w, engine::scene_object* parent, std::string name,
                                const loading_look& look = {});
// The vehicle scenes' loading panel: "Loading..." until the first progress.
SceneLoader& make_loading_panel(engine::world& w, engine::scene_object* parent, std::string name, bool instant_load,
                                float total_time);
// An object carrying an audio source with the button click clip.
engine::scene_object& make_click_audio(engine::world& w, engine::scene_object* parent, std::string name);

} // namespace ui_kit
