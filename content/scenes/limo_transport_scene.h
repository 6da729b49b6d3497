#pragma once
// The limousine transport scene (scene_names::LimoTransportCity).
#include "engine/core/world.h"

void build_limo_transport_scene(engine::world& w);
