#pragma once
// Which colliders a scene query sees: those on a layer of `layer_mask` (layer_mask.h), triggers as `triggers` says.
// The defaults: every layer but ignore_queries_layer, triggers as physics_settings::queries_hit_triggers says.
//
//     pw.ray_cast(eye, forward, hit, range, {.layer_mask = shootable, .triggers = trigger_interaction::ignore});
#include "engine/physics/layer_mask.h"
#include "engine/physics/trigger_interaction.h"

namespace engine {

struct query_filter {
    int layer_mask = default_query_layers;
    trigger_interaction triggers = trigger_interaction::use_global;
};

} // namespace engine
