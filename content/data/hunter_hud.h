#pragma once
// The hunter's HUD: health as a percentage, and the red overlay that comes up as the hunter's health runs low, one
// band per row (health points, both ends included): the lower the health, the redder and the quicker it comes.
#include <array>

namespace content {

struct damage_band {
    int from, to;  // health points
    float opacity; // of the overlay
    float speed;   // share of the way to it per second
};

inline constexpr int damage_overlay_from = 45; // health points at and below which the overlay works

inline constexpr auto damage_bands = std::to_array<damage_band>({
    {.from = 30, .to = 45, .opacity = 0.25f, .speed = 2},
    {.from = 15, .to = 29, .opacity = 0.5f, .speed = 3},
    {.from = 0, .to = 14, .opacity = 0.8f, .speed = 4},
});

} // namespace content
