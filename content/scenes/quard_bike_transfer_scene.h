/*
 * Declares the scene's builder and the panel names that the builder gives to its result panels.
 */
#pragma once
// The quad-bike transport scene (scene_names::QuardBikeTransfer).
#include "content/scenes/level_results.h"
#include "engine/core/world.h"

inline constexpr content::level_results quad_results{
    .success = "CompletePannel", .failed = "FailPannel", .time_up = content::time_up_panel};

void build_quard_bike_transfer_scene(engine::world& w);
