#pragma once
// The camp's hunting stand: a platform 3 m up on four posts, reached by a ladder on its front (south) side that the
// hunter climbs facing north, weapon put away until he is off the ladder. The ladder's rails stand a metre above
// the platform, and the climb steers onto the platform once the hunter is above its floor, so a climb that reaches
// the top ends over the floor; "Jump" lets go anywhere on the way. Ladders are on their own layer, which the
// players' bodies pass through (the ladder probes still see it). The rigid-body hunter climbs the same ladder by
// its own rules and steps off onto the platform with its air control.
namespace engine {
class scene_object;
class world;
} // namespace engine

namespace content {

inline constexpr int ladder_layer = 12;

void add_hunting_stand(engine::world& w, engine::scene_object& camp);

} // namespace content
