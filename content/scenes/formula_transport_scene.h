/*
 * Pairs the builder of the formula-car scene with the names of the panels its levels end on.
 */
#pragma once
// The formula-car transport scene (scene_names::FormulaTransportCity).
#include "content/scenes/level_results.h"
#include "engine/core/world.h"

inline constexpr content::level_results formula_results{
    .success = "Mode_05_Level_Completed", .failed = "Mode_05_Level_Failed", .time_up = content::time_up_panel};

void build_formula_transport_scene(engine::world& w);
