#pragma once
// The surfaces of the hunting grounds' colliders, by the names of their physic materials: the animals' and birds'
// hide, the trees' bark, the rocks' stone. The ground is the terrain's painted layers (content/parts/hunting_terrain.h).
// Tables that tune something per surface (content/data/decals.h, content/data/footsteps.h) name them so.
#include <string_view>

namespace content {

inline constexpr std::string_view hide_surface = "Hide";
inline constexpr std::string_view bark_surface = "Bark";
inline constexpr std::string_view stone_surface = "Stone";

} // namespace content
