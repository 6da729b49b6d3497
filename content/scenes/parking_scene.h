#pragma once
// The car-parking scene (scene_names::ParkingMode): a level per parking course, one car.
#include "engine/core/world.h"

void build_parking_scene(engine::world& w);
