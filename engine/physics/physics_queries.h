#pragma once
// The current world's physics queries as free functions, for game code: with no physics world they find nothing.
// See physics_world.h for the rules and query_filter.h for the filter.
#include <vector>

#include "engine/physics/physics_world.h"

namespace engine::physics {

// Lets callers and the defaults below use the world's constant without naming the class; it must
// stand before the first declaration that uses it.
inline constexpr float unlimited = physics_world::unlimited;

vec3 gravity(); // zero without a physics world
void set_gravity(vec3 g);

bool ray_cast(vec3 origin, vec3 direction, float max_distance = unlimited, query_filter filter = {});
bool ray_cast(vec3 origin, vec3 direction, ray_hit& hit, float max_distance = unlimited, query_filter filter = {});
std::vector<ray_hit> ray_cast_all(vec3 origin, vec3 direction, float max_distance = unlimited,
                                  query_filter filter = {});
bool line_cast(vec3 start, vec3 end, query_filter filter = {});
bool line_cast(vec3 start, vec3 end, ray_hit& hit, query_filter filter = {});
bool sphere_cast(vec3 origin, float radius, vec3 direction, float max_distance = unlimited, query_filter filter = {});
bool sphere_cast(vec3 origin, float radius, vec3 direction, ray_hit& hit, float max_distance = unlimited,
                 query_filter filter = {});
std::vector<ray_hit> sphere_cast_all(vec3 origin, float radius, vec3 direction, float max_distance = unlimited,
                                     query_filter filter = {});
std::vector<collider*> overlap_sphere(vec3 centre, float radius, query_filter filter = {});
bool check_sphere(vec3 centre, float radius, query_filter filter = {});
// Capsules by the centres of their end spheres and their radius.
bool capsule_cast(vec3 point1, vec3 point2, float radius, vec3 direction, ray_hit& hit, float max_distance = unlimited,
                  query_filter filter = {});
std::vector<ray_hit> capsule_cast_all(vec3 point1, vec3 point2, float radius, vec3 direction,
                                      float max_distance = unlimited, query_filter filter = {});
std::vector<collider*> overlap_capsule(vec3 point1, vec3 point2, float radius, query_filter filter = {});
bool check_capsule(vec3 point1, vec3 point2, float radius, query_filter filter = {});

} // namespace engine::physics
