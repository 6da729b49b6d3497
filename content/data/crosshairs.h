#pragma once
// How the guns' crosshairs open and close, one row per kind of crosshair (a gun's row in content/data/guns.h names
// its kind): four bars around a dot for the rifle and the pistol, a square that grows with the pellets' spread for
// the shotgun. Spreads are screen pixels between opposite bars (or added to the square's side).
//
// Both kinds ease toward their target (Lerp): each frame the speed x frame time share of the way.
// A crosshair keeps a spread for every movement state the walking player reports: each motion below, alone or
// with any of the flags (crouched, zooming, jumped), whose factors multiply its spread; a kind scales them all.
// A shot pushes the spread toward the fire spread, a hit on a health shows the hit mark and a kill the kill mark,
// each shrinking back until it falls below its hide value.
#include <array>
#include <cstdint>
#include <string_view>

#include "content/data/movement_states.h"
#include "framework/ui/crosshair.h"

namespace content {

enum class crosshair_kind : std::uint8_t { none, bars, square };

// The spread of one motion, approached at `speed` (the share of the way per second).
struct crosshair_motion {
    TarvikFPSRuntime::ControllerState state;
    float spread; // pixels
    float speed;
};

// A flag of the movement state and the factor it puts on the motion's spread.
struct crosshair_flag {
    TarvikFPSRuntime::ControllerState flag;
    float factor;
};

struct crosshair_tuning {
    crosshair_kind kind;
    float scale;             // on every motion's spread
    float fire, fire_speed;  // a shot: the spread it pushes toward, the share of the way one shot goes
    float hit, hit_speed;    // the hit mark: its first spread and how fast it shrinks
    float kill, kill_speed;  // the kill mark
    float hide;              // pixels: a mark below this is gone
    float bar, bar_length;   // pixels: the bars' width and length (square: its side at no spread)
    TarvikFPSRuntime::UI::Crosshair::SpreadUpdateFunction update;
};

using update_function = TarvikFPSRuntime::UI::Crosshair::SpreadUpdateFunction;

// None: the player speeds up or slows down between walking, running and sprinting.
inline constexpr auto crosshair_motions = std::to_array<crosshair_motion>({
    {.state = movement::Idle, .spread = 14, .speed = 4},
    {.state = movement::None, .spread = 22, .speed = 5},
    {.state = movement::Walking, .spread = 26, .speed = 6},
    {.state = movement::Running, .spread = 38, .speed = 6},
    {.state = movement::Sprinting, .spread = 54, .speed = 8},
    {.state = movement::InAir, .spread = 64, .speed = 10},
});

inline constexpr auto crosshair_flags = std::to_array<crosshair_flag>({
    {.flag = movement::Crouched, .factor = 0.7f},
    {.flag = movement::Zooming, .factor = 0.5f},
    {.flag = movement::Jumped, .factor = 1.25f},
});

// clang-format off
inline constexpr auto crosshairs = std::to_array<crosshair_tuning>({
    {.kind = crosshair_kind::bars, .scale = 1, .fire = 48, .fire_speed = 0.35f, .hit = 18, .hit_speed = 6,
     .kill = 30, .kill_speed = 4, .hide = 2, .bar = 3, .bar_length = 12, .update = update_function::Lerp},
    {.kind = crosshair_kind::square, .scale = 2.5f, .fire = 120, .fire_speed = 0.6f, .hit = 24, .hit_speed = 6,
     .kill = 40, .kill_speed = 4, .hide = 2, .bar = 16, .bar_length = 16, .update = update_function::Lerp},
});
// clang-format on

// The tuning of a kind, or null for none.
constexpr const crosshair_tuning* find_crosshair(crosshair_kind kind) {
    for (const crosshair_tuning& c : crosshairs)
        if (c.kind == kind) return &c;
    return nullptr;
}

// Every movement state the rows cover: each motion with each set of flags, as the walking hunter reports them.
inline constexpr std::size_t crosshair_row_count = crosshair_motions.size() << crosshair_flags.size();
static_assert(follows_the_walking_states(crosshair_motions, &crosshair_motion::state, crosshair_flags,
                                         &crosshair_flag::flag));

} // namespace content
