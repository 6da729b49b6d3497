#pragma once
// "AIRange": a walled training compound held by four soldiers, which the hunter clears. Metres, from the compound's
// centre; x east, z north; the ground's top at y = 0. The gate is in the south wall; the barracks and the armoury
// stand at the north end either side of the parade yard, the watch post's sandbags face the gate from the east, and
// the supply road runs down the east side under the pipe bridge. Crates and sandbags give cover; the soldiers'
// walls and crates hide the hunter from them (their eyes are 1 m up), the sandbags (0.9 m) do not.
//
// Surfaces by name (content/data/footsteps.h): the yard and roads are "Gravel", the buildings' floors "Concrete"
// (slabs 0.1 m high), the barracks' porch "Planks" (0.12 m); the ground beyond the walls is "Dry Earth". A soldier's
// post stands on the floor it is on.
//
// The soldiers (kinds below): two guards who idle at their posts, then patrol, follow the hunter once they see him
// and strike him up close; a gunner who stands his post and fires on the hunter in view; a scout who patrols the
// supply road and runs from the hunter once hurt. The compound is cleared when all four are down: the level is won.
// The hunter who is killed fails it, and the countdown's end times it up.
#include <array>
#include <string_view>

#include "engine/math/vec3.h"

namespace content {

struct range_block {
    std::string_view name;
    engine::vec3 centre;
    engine::vec3 size;
    std::string_view surface = {}; // a physic material by name; none: the collider has none
};

enum class range_kind { guard, gunner, scout };

struct range_soldier {
    std::string_view name; // the character's object, and its lines in the trace
    range_kind kind;
    engine::vec3 post;                // where it starts
    float facing;                     // degrees about y, 0 = north
    std::array<engine::vec3, 4> beat; // its patrol (guards, scouts); the gunner stays at its post
    int health;
    std::string_view drops; // what it carries, which falls from it at death
};

// How the kinds fight: what they see, how fast they walk, what their blows and shots do.
struct range_kind_tuning {
    float view_radius = 0, view_angle = 0; // metres, degrees
    float speed = 0;                       // m/s
    float idle = 0;                        // seconds at the post before the first patrol (guards)
    float strike_reach = 0;                // metres: from this close a guard strikes (its ray a little longer)
    int damage = 0;                        // a strike's or a shot's
    float rate = 0;                        // seconds between strikes or shots
    int magazine = 0;                      // shots before a reload (gunner)
    float reload = 0;                      // seconds (gunner)
    float accuracy = 0;                    // 0..1 (gunner)
    float flee_distance = 0;               // metres kept from the hunter once hurt (scout)
    float flee_time = 0;                   // seconds it runs before it patrols again (scout)
};

inline constexpr float range_half_size = 40; // the compound's walls
inline constexpr float range_wall_height = 3;
inline constexpr float range_level_seconds = 300;
inline constexpr engine::vec3 range_start{0, 0, -36}; // inside the gate, facing north

// clang-format off
inline constexpr auto range_blocks = std::to_array<range_block>({
    // Ground: the compound's gravel inside the walls, dry earth beyond.
    {.name = "Outskirts", .centre = {0, -0.6f, 0}, .size = {140, 1, 140}, .surface = "Dry Earth"},
    {.name = "Parade Yard", .centre = {0, -0.05f, 0}, .size = {80, 0.1f, 80}, .surface = "Gravel"},
    // The walls, the gate 6 m wide in the south wall.
    {.name = "North Wall", .centre = {0, 1.5f, 40}, .size = {80.6f, 3, 0.6f}},
    {.name = "East Wall", .centre = {40, 1.5f, 0}, .size = {0.6f, 3, 80}},
    {.name = "West Wall", .centre = {-40, 1.5f, 0}, .size = {0.6f, 3, 80}},
    {.name = "South Wall West", .centre = {-21.5f, 1.5f, -40}, .size = {37, 3, 0.6f}},
    {.name = "South Wall East", .centre = {21.5f, 1.5f, -40}, .size = {37, 3, 0.6f}},
    // The barracks, 16 x 10 m, its door (2.4 m) on the yard side; its concrete floor and the porch before it.
    {.name = "Barracks Floor", .centre = {-20, 0.05f, 20}, .size = {16, 0.1f, 10}, .surface = "Concrete"},
    {.name = "Barracks North Wall", .centre = {-20, 1.5f, 25}, .size = {16, 3, 0.4f}},
    {.name = "Barracks West Wall", .centre = {-28, 1.5f, 20}, .size = {0.4f, 3, 10}},
    {.name = "Barracks East Wall", .centre = {-12, 1.5f, 20}, .size = {0.4f, 3, 10}},
    {.name = "Barracks Front West", .centre = {-24.6f, 1.5f, 15}, .size = {6.8f, 3, 0.4f}},
    {.name = "Barracks Front East", .centre = {-15.4f, 1.5f, 15}, .size = {6.8f, 3, 0.4f}},
    {.name = "Barracks Porch", .centre = {-20, 0.06f, 13}, .size = {8, 0.12f, 3.6f}, .surface = "Planks"},
    // The armoury, 12 x 10 m, its door on the west side, toward the yard.
    {.name = "Armoury Floor", .centre = {20, 0.05f, 22}, .size = {12, 0.1f, 10}, .surface = "Concrete"},
    {.name = "Armoury North Wall", .centre = {20, 1.5f, 27}, .size = {12, 3, 0.4f}},
    {.name = "Armoury South Wall", .centre = {20, 1.5f, 17}, .size = {12, 3, 0.4f}},
    {.name = "Armoury East Wall", .centre = {26, 1.5f, 22}, .size = {0.4f, 3, 10}},
    {.name = "Armoury West North", .centre = {14, 1.5f, 25}, .size = {0.4f, 3, 4}},
    {.name = "Armoury West South", .centre = {14, 1.5f, 18.6f}, .size = {0.4f, 3, 3.2f}},
    // The watch post: sandbags round three sides, open to the north.
    {.name = "Watch Post Front", .centre = {20, 0.45f, -12}, .size = {5, 0.9f, 0.8f}},
    {.name = "Watch Post West", .centre = {17.9f, 0.45f, -10}, .size = {0.8f, 0.9f, 3.2f}},
    {.name = "Watch Post East", .centre = {22.1f, 0.45f, -10}, .size = {0.8f, 0.9f, 3.2f}},
    // Cover across the yard: crates and a sandbag line before the gate.
    {.name = "Crate Stack", .centre = {-8, 0.6f, -18}, .size = {2.4f, 1.2f, 1.2f}, .surface = "Planks"},
    {.name = "Crate", .centre = {6, 0.6f, -24}, .size = {1.2f, 1.2f, 1.2f}, .surface = "Planks"},
    {.name = "Crate Pair", .centre = {-4, 0.6f, 4}, .size = {1.2f, 1.2f, 2.4f}, .surface = "Planks"},
    {.name = "Gate Sandbags", .centre = {-3, 0.45f, -30}, .size = {6, 0.9f, 0.8f}},
    {.name = "Fuel Drums", .centre = {10, 0.7f, 8}, .size = {1.6f, 1.4f, 1.6f}},
    // The pipe bridge over the supply road: 2.3 m clear underneath, so a soldier passing crouches.
    {.name = "Pipe Bridge", .centre = {33, 2.45f, 0}, .size = {7, 0.3f, 1}},
    {.name = "Pipe Bridge West Leg", .centre = {29.2f, 1.2f, 0}, .size = {0.4f, 2.4f, 0.4f}},
    {.name = "Pipe Bridge East Leg", .centre = {36.8f, 1.2f, 0}, .size = {0.4f, 2.4f, 0.4f}},
});

inline constexpr range_kind_tuning range_guard{.view_radius = 22, .view_angle = 130, .speed = 4, .idle = 3,
    .strike_reach = 3, .damage = 9, .rate = 1.1f};
inline constexpr range_kind_tuning range_gunner{.view_radius = 45, .view_angle = 110, .speed = 2.2f,
    .damage = 5, .rate = 1.3f, .magazine = 8, .reload = 2.5f, .accuracy = 0.8f};
inline constexpr range_kind_tuning range_scout{.view_radius = 18, .view_angle = 140, .speed = 3.2f,
    .flee_distance = 16, .flee_time = 5};

inline constexpr auto range_soldiers = std::to_array<range_soldier>({
    {.name = "Guard_0", .kind = range_kind::guard, .post = {-20, 0.12f, 13}, .facing = 180,
     .beat = {{{-20, 0, 4}, {-6, 0, -10}, {8, 0, -4}, {-4, 0, 10}}}, .health = 200, .drops = "Baton"},
    {.name = "Guard_1", .kind = range_kind::guard, .post = {-24, 0.1f, 22}, .facing = 90,
     .beat = {{{-25, 0, 22}, {-15, 0, 22}, {-15, 0, 18}, {-25, 0, 18}}}, .health = 200, .drops = "Baton"},
    {.name = "Gunner_0", .kind = range_kind::gunner, .post = {20, 0, -9}, .facing = 180,
     .beat = {}, .health = 75, .drops = "Rifle"},
    {.name = "Scout_0", .kind = range_kind::scout, .post = {33, 0, -28}, .facing = 0,
     .beat = {{{33, 0, -28}, {33, 0, 28}, {30, 0, 32}, {33, 0, 10}}}, .health = 50, .drops = "Radio"},
});
// clang-format on

} // namespace content
