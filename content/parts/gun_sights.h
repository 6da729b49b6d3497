#pragma once
// What a gun shows the player of where it aims: its crosshair (content/data/crosshairs.h) with a spread for every
// movement state the walking player reports and its hit and kill marks, or its scope: a second camera drawing into
// a texture that the scope's view shows under its reticle, faded in and out with the zoom.
#include "content/data/crosshairs.h"
#include "engine/core/scene_object.h"
#include "engine/core/world.h"

namespace content {

// Nothing for crosshair_kind::none.
void add_crosshair(engine::scene_object& weapon, crosshair_kind kind);
void add_scope(engine::world& w, engine::scene_object& weapon);

} // namespace content
