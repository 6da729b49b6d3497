#pragma once
// Every scene of the build: its name, build index, builder, the stored key that holds its mode's level (empty
// when the scene has none), and the panels that show how a level ended, which the runner watches.
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/scene_list.h"

namespace engine {
class key_value_store;
}

namespace content {

struct scene_entry {
    std::string_view name;
    int build_index;
    void (*build)(engine::world&);
    std::string_view level_key = {};     // empty: the scene has no levels
    std::string_view success_panel = {}; // the panels its levels end on (content/scenes/level_results.h)
    std::string_view failed_panel = {};
    std::string_view time_up_panel = {};
    bool level_per_mode = false; // the level key is led by the stored "PP_CurrentMode"
};

std::span<const scene_entry> scene_catalog();
const scene_entry* find_scene(std::string_view name);
const scene_entry* find_scene(int build_index);
// How many levels the scene's mode has (--level takes 0 .. that - 1); 0 for a scene without levels or whose
// levels are kept per mode.
int scene_levels(const scene_entry& e);
// The levels of each first-person mode (index = "PP_CurrentMode") of a scene whose levels are kept per mode;
// empty for the other scenes.
std::vector<int> mode_levels(const scene_entry& e);
// The stored first-person mode ("PP_CurrentMode", 0 when absent).
int stored_mode(const engine::key_value_store& store);
// How many levels the scene has now: those of the stored mode for a scene whose levels are kept per mode (0 for a
// mode it does not have), else scene_levels.
int scene_levels_in(const scene_entry& e, const engine::key_value_store& store);

// The key under which the scene's level is stored now: the entry's level key, led by the stored first-person
// mode for a scene whose levels are kept per mode ("GamePlay": mode 6's level is "6PP_CurrentLevel").
std::string level_key_in(const scene_entry& e, const engine::key_value_store& store);

// What the vehicle menu stores before it loads the scene: the mode's card number in "Mode_Select" (the motorbike
// fall fails a level by it). A run that starts on the scene stores it as if the player had come through the menu;
// a scene without a mode card stores nothing.
void store_menu_selection(const scene_entry& e, engine::key_value_store& store);

// The build list for the scene manager.
engine::scene_list build_list();

} // namespace content
