#pragma once
// What a character can see: the targets within a view sphere, whether a direction lies inside a view cone, and
// whether anything blocks the line between an eye and a point. On the current world's physics; with none, the
// sphere holds nothing and every line is clear.
#include <vector>

#include "engine/math/vec3.h"

namespace engine {

class collider;

namespace sight {

// The solid colliders (triggers left out) touching the sphere, on the layers of mask, in collider creation order,
// into found (cleared first; its storage is reused, so a steady caller allocates nothing). Returns the count.
int targets_in_sphere(vec3 centre, float radius, int mask, std::vector<collider*>& found);

// The angle between forward and direction is strictly below half of view_angle (the cone's full opening, degrees).
// A zero direction lies at angle 0.
bool within_view_angle(vec3 forward, vec3 direction, float view_angle);

// A ray from eye toward aim, as long as their distance, hits nothing on obstacle_mask (triggers as the physics
// settings say). What lies beyond aim never blocks it.
bool line_of_sight(vec3 eye, vec3 aim, int obstacle_mask);

} // namespace sight
} // namespace engine
