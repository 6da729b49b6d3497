#pragma once
// What a shot leaves where it strikes: one row per surface (a terrain's painted layer or a collider's physic
// material, by name), with the marks picked from at random and the sound of the strike. Surfaces no row names take
// no mark. A mark stays `impact_mark_seconds` on what it struck, moving with it, then goes back to its pool; each
// mark's pool keeps `impact_mark_pool` made when the scene loads (more are made, and kept, when they are all out).
#include <array>
#include <string_view>

#include "content/data/surfaces.h"

namespace content {

struct impact_surface {
    std::string_view surface;              // the texture or material name
    std::array<std::string_view, 2> marks; // the decal templates; an empty name is none
    std::string_view sound;                // played by the mark as it appears
};

inline constexpr float impact_mark_seconds = 10;
inline constexpr int impact_mark_pool = 12;
inline constexpr float impact_sound_seconds = 0.2f;

// clang-format off
inline constexpr auto impact_surfaces = std::to_array<impact_surface>({
    {.surface = hide_surface, .marks = {"Blood Splash", "Blood Spray"}, .sound = "Impact Flesh"},
    {.surface = bark_surface, .marks = {"Bark Hole A", "Bark Hole B"}, .sound = "Impact Wood"},
    {.surface = stone_surface, .marks = {"Stone Chip A", "Stone Chip B"}, .sound = "Impact Stone"},
    {.surface = "Savanna Grass", .marks = {"Grass Scuff", ""}, .sound = "Impact Dirt"},
    {.surface = "Dry Earth", .marks = {"Dust Puff A", "Dust Puff B"}, .sound = "Impact Dirt"},
});
// clang-format on

} // namespace content
