#pragma once
// The quad-bike transport scene (scene_names::QuardBikeTransfer).
#include "engine/core/world.h"

void build_quard_bike_transfer_scene(engine::world& w);
