#pragma once
// The motorbike transport scene (scene_names::BikeTransportCity): levels that mix motorbikes and cars.
#include "content/scenes/level_results.h"
#include "engine/core/world.h"

inline constexpr content::level_results bike_transport_results{.success = "Mode_02_Level_Complete_Pannel",
                                                               .failed = "Mode_02__Level_Fail_Pannel",
                                                               .time_up = content::time_up_panel};

void build_bike_transport_scene(engine::world& w);
