#pragma once
// The trees and rocks of the hunting grounds. The camp's shade trees stand between its corners, off the ways the
// hunters start on (they face north from the corners at x = +-6); each hunting level has a copse and a few rocks
// beyond the far side of its herd's grazing (the herd's ground centres 30 m north of the level's centre, its loops
// reach 10 m around each animal's home) and off the ways the animals walk, in the open the hunter shoots across.
// Positions are metres: the camp's from its centre, a level's from its centre.
#include <array>
#include <string_view>

namespace content {

struct tree_spot {
    float x, z;
    float trunk = 0.45f; // radius, metres
    float height = 9;    // metres
};

struct rock_spot {
    float x, z;
    float size = 1.4f; // metres across
};

inline constexpr auto camp_trees = std::to_array<tree_spot>({
    {.x = 0, .z = 18, .trunk = 0.6f, .height = 12},
    {.x = -20, .z = 2},
    {.x = 20, .z = -2},
});

inline constexpr auto level_trees = std::to_array<tree_spot>({
    {.x = -12, .z = 55},
    {.x = 0, .z = 58, .trunk = 0.55f, .height = 11},
    {.x = 12, .z = 55},
});

inline constexpr auto level_rocks = std::to_array<rock_spot>({
    {.x = -22, .z = 50},
    {.x = 24, .z = 48, .size = 1.8f},
});

} // namespace content
