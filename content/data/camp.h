#pragma once
// What lies about the hunters' camp and the ways out of it, to pick up and to carry. Positions are metres from the
// camp's centre (the origin); the camp is flat, the hunters start at its corners (+-6, +-6) and its tent, fence and
// tower stand in a row at z = -12. Supplies sit on the ground and bob a hand's breadth above it.
//
// The camp's supplies stand on the stores' stands behind the starts and are brought back by the camp's spawner
// (restock seconds after one was taken, the countdown shown in the HUD); those out on the ways are there once. The
// spare gun waits at the gun stand for the loot button. The crates and logs by the campfire can be picked up,
// carried and thrown.
#include <array>
#include <cstdint>
#include <string_view>

namespace content {

enum class supply_kind : std::uint8_t {
    ammunition, // rounds for the gun named, into its reserve
    health_kit, // health points
    gun,        // the gun named, into the inventory (the loot button)
};

struct camp_supply {
    std::string_view name; // the object
    supply_kind kind;
    std::string_view gun = {}; // ammunition and guns: the gun's row of content/data/guns.h
    int health = 0;            // health kits: points given
    float x, z;                // metres from the camp's centre
    float restock = 0; // seconds before the camp's spawner brings it back once taken; 0: out once, not brought back
};

// clang-format off
inline constexpr auto camp_supplies = std::to_array<camp_supply>({
    // The stores, behind the western starts.
    {.name = "Rifle Ammo", .kind = supply_kind::ammunition, .gun = "Rifle", .x = -4, .z = -8, .restock = 30},
    {.name = "Shotgun Ammo", .kind = supply_kind::ammunition, .gun = "Shotgun", .x = -3, .z = -8, .restock = 30},
    {.name = "Sniper Ammo", .kind = supply_kind::ammunition, .gun = "Sniper", .x = -2, .z = -8, .restock = 30},
    {.name = "Pistol Ammo", .kind = supply_kind::ammunition, .gun = "Pistol", .x = -1, .z = -8, .restock = 30},
    {.name = "Camp Health Kit", .kind = supply_kind::health_kit, .health = 50, .x = 2, .z = -8, .restock = 45},
    // The gun stand.
    {.name = "Spare Shotgun", .kind = supply_kind::gun, .gun = "Shotgun", .x = 4, .z = -8},
    // Out on the ways.
    {.name = "North Ammo", .kind = supply_kind::ammunition, .gun = "Rifle", .x = 2, .z = 40},
    {.name = "North Health Kit", .kind = supply_kind::health_kit, .health = 35, .x = -3, .z = 60},
    {.name = "East Health Kit", .kind = supply_kind::health_kit, .health = 35, .x = 45, .z = 5},
    {.name = "South Ammo", .kind = supply_kind::ammunition, .gun = "Shotgun", .x = 0, .z = -45},
    {.name = "West Health Kit", .kind = supply_kind::health_kit, .health = 35, .x = -45, .z = -5},
});
// clang-format on

enum class loose_kind : std::uint8_t { crate, log };

struct camp_loose {
    std::string_view name;
    loose_kind kind;
    float x, z;     // metres from the camp's centre
    float turn = 0; // degrees about the vertical
};

// By the campfire at the camp's centre.
inline constexpr auto camp_loose_objects = std::to_array<camp_loose>({
    {.name = "Crate_0", .kind = loose_kind::crate, .x = 1.2f, .z = 0.4f},
    {.name = "Crate_1", .kind = loose_kind::crate, .x = 1.2f, .z = -0.4f, .turn = 20},
    {.name = "Crate_2", .kind = loose_kind::crate, .x = -1.2f, .z = 0.6f, .turn = -10},
    {.name = "Log_0", .kind = loose_kind::log, .x = 0, .z = 1.0f, .turn = 90},
    {.name = "Log_1", .kind = loose_kind::log, .x = 0, .z = -1.1f, .turn = 80},
});

// How each loose kind feels: its box (metres), mass (kg) and the hold that carries it.
struct loose_feel {
    float width, height, length;
    float mass;
};
inline constexpr loose_feel crate_feel{.width = 0.5f, .height = 0.5f, .length = 0.5f, .mass = 8};
inline constexpr loose_feel log_feel{.width = 0.25f, .height = 0.25f, .length = 1.4f, .mass = 14};

// The lookout west of the camp: a rock with a ramp up its south side and a sheer drop on its north side, high enough
// that stepping off it throws a hunter limp (a fall of 7 m lands at 11.7 m/s). Metres.
struct lookout_rock {
    float x, z;         // centre of its top
    float width, depth; // of its top
    float height;       // of its top above the ground
    float ramp_length;  // along the ground, from the ramp's foot to the top's south edge
    float ramp_width;
};
inline constexpr lookout_rock lookout{
    .x = -18, .z = 14, .width = 4, .depth = 4, .height = 7, .ramp_length = 11, .ramp_width = 3};

} // namespace content
