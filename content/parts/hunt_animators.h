#pragma once
// The animator controllers of the hunting game's enemies, as their asset files would list them, shared by every
// animal of a kind.
//
// Ground animals: "Idle", "Walk", "Run" by the bools "Moving" and "Run"; the trigger "Attack" plays "Attack"
// (a strike event "OnAttack" part-way and "OnEndAttack" near its end); the trigger "Hit" plays "Hit"; "Death" is
// cross-faded to by code and never left.
// Flying enemies: "GroundIdle", "TakeOff" (trigger), "Fly", "FlyFast" by "Flying" and "FlyingFast", "Attack"
// while "Attacking" (its events reach the enemy through FlyingAiEvents), "Hit" (trigger), and "Fall" and "Death"
// cross-faded to by code.
#include <memory>

#include "content/data/animals.h"

namespace engine {
class animator_graph;
}

namespace content {

std::shared_ptr<const engine::animator_graph> ground_animal_controller(const animal_clips& clips);
std::shared_ptr<const engine::animator_graph> flying_enemy_controller();

} // namespace content
