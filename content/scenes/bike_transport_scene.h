#pragma once
// The motorbike transport scene (scene_names::BikeTransportCity): levels that mix motorbikes and cars.
#include "engine/core/world.h"

void build_bike_transport_scene(engine::world& w);
