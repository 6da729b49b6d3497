#pragma once
// A jointed humanoid body from a table of bones (content/data/hunter_body.h): under `parent`, every bone a box with
// a rigid body, kinematic until a ragdoll hands it to physics, joined to the bone it hangs from (the joint halfway
// between their centres, swinging as far as its row says), on `layer`, each mapped on `animator`; and the markers
// (the feet), points without bodies on the bones they ride. Positions are in the parent's frame (its feet).
#include <span>
#include <string_view>

#include "content/data/hunter_body.h"

namespace engine {
class animator;
class scene_object;
class world;
} // namespace engine

namespace content {

// Returns the root bone ("Hips").
engine::scene_object& build_humanoid(engine::world& w, engine::scene_object& parent, int layer,
                                     engine::animator& animator, std::span<const body_bone> bones,
                                     std::span<const body_marker> markers);
// A bone (or marker) of such a body by its row's name, or null.
engine::scene_object* humanoid_bone(engine::scene_object& parent, std::span<const body_bone> bones,
                                    std::string_view name);

} // namespace content
