/*
 * Declares the scene's builder and fixes the names of its result panels as one compile-time
 * constant.
 */
#pragma once
// The monster-truck transport scene (scene_names::MonsterTransportCity).
#include "content/scenes/level_results.h"
#include "engine/core/world.h"

inline constexpr content::level_results monster_results{
    .success = "Mode_03_Level_Completed", .failed = "Mode_03_Level_Failed", .time_up = content::time_up_panel};

void build_monster_transport_scene(engine::world& w);
