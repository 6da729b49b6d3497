#pragma once
// The story of a hunting level: its opening cut-scene (the level's story as the subtitle, "Hunt <herd> <animal>"
// as the objective, typed by the level controller's two typewriters; the countdown stands while it runs), a
// cut-scene animal of the level's kind that walks beyond the hunting ground into the level's checkpoint (which
// counts a sub-level and plays the checkpoint cut-scene), and the animals' ambient sound around the hunting ground,
// fading in while the hunter is there.
#include <string_view>

#include "content/data/hunts.h"

namespace engine {
class scene_object;
class world;
} // namespace engine
class LevelManager;
class panel_switch;

namespace content {

// The level's objective line.
std::string objective_text(const hunt_level& l);

// Adds the story to a hunting level's root; `opening` is the level's start switch (its events show what it lists);
// each cut-scene hides the subtitle typewriter's object as it ends.
void add_hunt_story(engine::world& w, engine::scene_object& root, std::string_view name, const hunt_level& l,
                    LevelManager& manager, panel_switch& opening, engine::scene_object& subtitles);

} // namespace content
