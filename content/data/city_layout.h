#pragma once
// The city of the transport modes: a grid of streets with a building on every block between them, and the
// routes its vehicles are parked along: each vehicle number starts on a street, facing along it, and its park
// point lies on another street, round one or two corners, with buildings between the two. Every transport scene
// builds the same city (content/parts/city_builder.h) and takes its vehicles' places from these routes.
#include <array>

#include "engine/math/vec3.h"

namespace city_layout {

// Street centre lines, metres: streets running north-south (along z) at these x, east-west at these z.
inline constexpr std::array<float, 5> north_south = {-200, -100, 0, 100, 200};
inline constexpr std::array<float, 4> east_west = {-150, -50, 50, 150};
inline constexpr float street_width = 24; // metres, kerb to kerb
inline constexpr float pavement = 4;      // metres between the kerb and a building
// Building heights per block, metres: row by row from the south (z), west to east (x).
inline constexpr std::array<std::array<float, 4>, 3> building_heights = {{
    {18, 30, 12, 24},
    {40, 15, 55, 20},
    {22, 35, 16, 28},
}};

// One route: where a vehicle starts, the way it faces (degrees, 0 north along +z, 90 east along +x) and its
// park point.
struct route {
    engine::vec3 start;
    float heading;
    engine::vec3 park;
};

// By vehicle number. In brackets the way round: the streets driven and the turns.
inline constexpr std::array<route, 32> routes = {{
    {{-200, 0, -120}, 0, {-150, 0, -50}},   // 0  north on the west edge, right at the second street
    {{-172, 0, -50}, 90, {-100, 0, 12}},    // 1  east, left at the first corner
    {{-50, 0, -150}, 90, {0, 0, -100}},     // 2  east on the south edge, left
    {{50, 0, -50}, 270, {0, 0, -8}},        // 3  west, right
    {{-20, 0, -150}, 90, {30, 0, -42}},     // 4  east, left, right (kerbside, out of 3's way)
    {{100, 0, 120}, 180, {150, 0, 50}},     // 5  south, left
    {{-100, 0, 130}, 180, {-50, 0, 50}},    // 6  south, left
    {{-30, 0, 50}, 90, {0, 0, 100}},        // 7  east, left
    {{200, 0, -120}, 0, {150, 0, -50}},     // 8  north on the east edge, left
    {{8, 0, 100}, 0, {60, 0, 150}},         // 9  north, right at the north edge
    {{150, 0, -50}, 270, {100, 0, -110}},   // 10 west, left
    {{70, 0, -150}, 90, {200, 0, -110}},    // 11 east on the south edge, left at the east edge
    {{-200, 0, 120}, 180, {-150, 0, 50}},   // 12 south on the west edge, left
    {{-130, 0, 50}, 90, {-100, 0, 0}},      // 13 east, right
    {{170, 0, 150}, 270, {100, 0, 110}},    // 14 west on the north edge, left
    {{150, 0, 50}, 270, {100, 0, 10}},      // 15 west, left
    {{-150, 0, -150}, 90, {-100, 0, -100}}, // 16 east on the south edge, left
    {{-100, 0, -20}, 0, {-50, 0, 50}},      // 17 north, right
    {{0, 0, 130}, 180, {50, 0, 50}},        // 18 south, left
    {{150, 0, 150}, 90, {200, 0, 100}},     // 19 east on the north edge, right at the east edge
    {{200, 0, 20}, 180, {150, 0, -50}},     // 20 south on the east edge, right
    {{50, 0, 50}, 270, {0, 0, 0}},          // 21 west, left
    {{-50, 0, 150}, 270, {-100, 0, 100}},   // 22 west on the north edge, left
    {{0, 0, -120}, 0, {50, 0, -50}},        // 23 north, right
    {{-150, 0, 50}, 90, {-100, 0, 100}},    // 24 east, left
    {{100, 0, -20}, 0, {50, 0, 50}},        // 25 north, left
    {{-100, 0, 80}, 180, {-150, 0, -50}},   // 26 south, right, two blocks
    {{150, 0, -150}, 270, {100, 0, -100}},  // 27 west on the south edge, right
    {{0, 0, 20}, 0, {-50, 0, 150}},         // 28 north, left at the north edge
    {{-50, 0, -50}, 90, {0, 0, 20}},        // 29 east, left
    {{100, 0, 80}, 0, {150, 0, 150}},       // 30 north, right at the north edge
    {{-150, 0, 150}, 90, {-100, 0, 100}},   // 31 east on the north edge, right
}};

} // namespace city_layout
