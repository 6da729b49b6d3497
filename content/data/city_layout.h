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
inline constexpr auto routes = std::to_array<route>({
    // 0  north on the west edge, right at the second street
    {.start = {-200, 0, -120}, .heading = 0, .park = {-150, 0, -50}},
    // 1  east, left at the first corner
    {.start = {-172, 0, -50}, .heading = 90, .park = {-100, 0, 12}},
    // 2  east on the south edge, left
    {.start = {-50, 0, -150}, .heading = 90, .park = {0, 0, -100}},
    // 3  west, right
    {.start = {50, 0, -50}, .heading = 270, .park = {0, 0, -8}},
    // 4  east, left, right (kerbside, out of 3's way)
    {.start = {-20, 0, -150}, .heading = 90, .park = {30, 0, -42}},
    // 5  south, left
    {.start = {100, 0, 120}, .heading = 180, .park = {150, 0, 50}},
    // 6  south, left
    {.start = {-100, 0, 130}, .heading = 180, .park = {-50, 0, 50}},
    // 7  east, left
    {.start = {-30, 0, 50}, .heading = 90, .park = {0, 0, 100}},
    // 8  north on the east edge, left
    {.start = {200, 0, -120}, .heading = 0, .park = {150, 0, -50}},
    // 9  north, right at the north edge
    {.start = {8, 0, 100}, .heading = 0, .park = {60, 0, 150}},
    // 10 west, left
    {.start = {150, 0, -50}, .heading = 270, .park = {100, 0, -110}},
    // 11 east on the south edge, left at the east edge
    {.start = {70, 0, -150}, .heading = 90, .park = {200, 0, -110}},
    // 12 south on the west edge, left
    {.start = {-200, 0, 120}, .heading = 180, .park = {-150, 0, 50}},
    // 13 east, right
    {.start = {-130, 0, 50}, .heading = 90, .park = {-100, 0, 0}},
    // 14 west on the north edge, left
    {.start = {170, 0, 150}, .heading = 270, .park = {100, 0, 110}},
    // 15 west, left
    {.start = {150, 0, 50}, .heading = 270, .park = {100, 0, 10}},
    // 16 east on the south edge, left
    {.start = {-150, 0, -150}, .heading = 90, .park = {-100, 0, -100}},
    // 17 north, right
    {.start = {-100, 0, -20}, .heading = 0, .park = {-50, 0, 50}},
    // 18 south, left
    {.start = {0, 0, 130}, .heading = 180, .park = {50, 0, 50}},
    // 19 east on the north edge, right at the east edge
    {.start = {150, 0, 150}, .heading = 90, .park = {200, 0, 100}},
    // 20 south on the east edge, right
    {.start = {200, 0, 20}, .heading = 180, .park = {150, 0, -50}},
    // 21 west, left
    {.start = {50, 0, 50}, .heading = 270, .park = {0, 0, 0}},
    // 22 west on the north edge, left
    {.start = {-50, 0, 150}, .heading = 270, .park = {-100, 0, 100}},
    // 23 north, right
    {.start = {0, 0, -120}, .heading = 0, .park = {50, 0, -50}},
    // 24 east, left
    {.start = {-150, 0, 50}, .heading = 90, .park = {-100, 0, 100}},
    // 25 north, left
    {.start = {100, 0, -20}, .heading = 0, .park = {50, 0, 50}},
    // 26 south, right, two blocks
    {.start = {-100, 0, 80}, .heading = 180, .park = {-150, 0, -50}},
    // 27 west on the south edge, right
    {.start = {150, 0, -150}, .heading = 270, .park = {100, 0, -100}},
    // 28 north, left at the north edge
    {.start = {0, 0, 20}, .heading = 0, .park = {-50, 0, 150}},
    // 29 east, left
    {.start = {-50, 0, -50}, .heading = 90, .park = {0, 0, 20}},
    // 30 north, right at the north edge
    {.start = {100, 0, 80}, .heading = 0, .park = {150, 0, 150}},
    // 31 east on the north edge, right
    {.start = {-150, 0, 150}, .heading = 90, .park = {-100, 0, 100}},
});

} // namespace city_layout
