#pragma once
// What feet sound like on each ground: one row per surface (a terrain's painted layer or a collider's physic
// material, by name) for the hunter's boots and one for the animals' feet and the characters of the range. A
// walker's steps come every `rate` seconds while its squared speed (m/s squared) lies in a band; clips are seconds
// long. Surfaces no row names are silent.
#include <array>
#include <string_view>

namespace content {

struct footstep_surface {
    std::string_view surface;              // the texture or material name
    std::array<std::string_view, 3> steps; // played in turn
    std::string_view jump = {};            // none: silent
    std::string_view land = {};
};

struct footstep_band {
    float rate;       // seconds between steps
    float min_speed2; // squared speed, both ends in the band
    float max_speed2;
};

inline constexpr float step_clip_seconds = 0.3f;
// How far below a walker's feet the surface is looked for, metres.
inline constexpr float footstep_reach = 0.6f;

// clang-format off
inline constexpr auto boot_steps = std::to_array<footstep_surface>({
    {.surface = "Savanna Grass", .steps = {"Boot Grass 1", "Boot Grass 2", "Boot Grass 3"}, .jump = "Boot Grass Jump", .land = "Boot Grass Land"},
    {.surface = "Dry Earth", .steps = {"Boot Earth 1", "Boot Earth 2", "Boot Earth 3"}, .jump = "Boot Earth Jump", .land = "Boot Earth Land"},
    {.surface = "Gravel", .steps = {"Boot Gravel 1", "Boot Gravel 2", "Boot Gravel 3"}, .jump = "Boot Gravel Jump", .land = "Boot Gravel Land"},
    {.surface = "Concrete", .steps = {"Boot Concrete 1", "Boot Concrete 2", "Boot Concrete 3"}, .jump = "Boot Concrete Jump", .land = "Boot Concrete Land"},
    {.surface = "Planks", .steps = {"Boot Planks 1", "Boot Planks 2", "Boot Planks 3"}, .jump = "Boot Planks Jump", .land = "Boot Planks Land"},
});
inline constexpr auto paw_steps = std::to_array<footstep_surface>({
    {.surface = "Savanna Grass", .steps = {"Paw Grass 1", "Paw Grass 2", "Paw Grass 3"}},
    {.surface = "Dry Earth", .steps = {"Paw Earth 1", "Paw Earth 2", "Paw Earth 3"}},
});
// A hunter walks at about 3 m/s and runs at 6; the animals walk from 1.4 to 3 m/s and run from 4 to 8.
inline constexpr auto boot_bands = std::to_array<footstep_band>({
    {.rate = 0.5f, .min_speed2 = 1, .max_speed2 = 16},
    {.rate = 0.33f, .min_speed2 = 16, .max_speed2 = 100},
});
inline constexpr auto paw_bands = std::to_array<footstep_band>({
    {.rate = 0.6f, .min_speed2 = 1, .max_speed2 = 12},
    {.rate = 0.3f, .min_speed2 = 12, .max_speed2 = 100},
});
// clang-format on

} // namespace content
