#pragma once
// The car-parking scene (scene_names::ParkingMode): fifty levels, one car.
#include "engine/core/world.h"

void build_parking_scene(engine::world& w);
