#pragma once
// The formula-car transport scene (scene_names::FormulaTransportCity).
#include "engine/core/world.h"

void build_formula_transport_scene(engine::world& w);
