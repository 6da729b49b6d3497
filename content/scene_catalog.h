#pragma once
// Every scene of the build: its name, build index, builder, the stored key that holds its mode's level (empty
// when the scene has none), and the panels that show how a level ended, which the runner watches.
#include <span>
#include <string_view>

#include "engine/scene/scene_list.h"

namespace content {

struct scene_entry {
    std::string_view name;
    int build_index;
    void (*build)(engine::world&);
    std::string_view level_key;
    std::string_view success_panel;
    std::string_view failed_panel;
    std::string_view time_up_panel;
};

std::span<const scene_entry> scene_catalog();
const scene_entry* find_scene(std::string_view name);
const scene_entry* find_scene(int build_index);
// How many levels the scene's mode has (--level takes 0 .. that - 1); 0 for a scene without levels.
int scene_levels(const scene_entry& e);

// The build list for the scene manager.
engine::scene_list build_list();

} // namespace content
