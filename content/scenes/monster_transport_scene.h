#pragma once
// The monster-truck transport scene (scene_names::MonsterTransportCity).
#include "engine/core/world.h"

void build_monster_transport_scene(engine::world& w);
