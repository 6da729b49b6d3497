#pragma once
// The motorbike-parking scene (scene_names::BikeParkingMode): a level per parking course, one motorbike.
#include "engine/core/world.h"

void build_bike_parking_scene(engine::world& w);
