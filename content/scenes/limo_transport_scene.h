/*
 * Pairs the builder of the limousine scene with the names of the panels its levels end on.
 */
#pragma once
// The limousine transport scene (scene_names::LimoTransportCity).
#include "content/scenes/level_results.h"
#include "engine/core/world.h"

inline constexpr content::level_results limo_results{
    .success = "Mode_03_Level_Completed", .failed = "Mode_03_Level_Failed", .time_up = content::time_up_panel};

void build_limo_transport_scene(engine::world& w);
