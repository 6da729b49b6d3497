#pragma once
// The levels' navigation meshes baked at build time (see nav_bake.cpp): the table engine::nav_mesh::seed takes.
#include <cstdint>
#include <span>

namespace nav_bake {

std::span<const std::uint8_t> table();

} // namespace nav_bake
