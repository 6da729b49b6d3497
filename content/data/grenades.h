#pragma once
// The hunters' grenades, one row per kind: every player template carries each kind in the inventory's group of
// grenades on its slot key, and the HUD shows a counter for it. A new kind is one row (with a free slot key).
//
// A grenade is thrown `delay` seconds after "Fire" (or the rifle's quick throw) and explodes `fuse` seconds after it
// leaves the hand; everything on the animals' and the player's layers within `radius` takes the damage and push of
// the band its distance falls in (both ends of a band included; the first band wins at a shared end), and the
// player's camera shakes in the bands that say so. Walls do not shelter.
#include <array>
#include <string_view>

#include "engine/input/key_code.h"

namespace content {

struct explosion_band {
    float from, to; // metres from the blast to the object
    int damage;
    float push;     // strength of the blast's push, falling off to nothing at the radius
    float lift;     // metres the push's origin is lowered, so that it lifts
    bool shake;     // the player's camera shakes
};

struct grenade_kind {
    std::string_view name; // the weapon object and its counter on the HUD
    engine::key_code slot;
    int count, most;       // grenades carried at the start, and at most
    float delay;           // seconds from the throw's start to the release
    float rate;            // seconds after a release before the next throw
    float force;           // impulse of the throw
    float fuse;            // seconds in flight before it explodes
    float radius;          // metres
    float blast_seconds;   // how long the explosion's effect lasts
    std::array<explosion_band, 3> bands;
};

// clang-format off
inline constexpr auto grenades = std::to_array<grenade_kind>({
    {.name = "Frag", .slot = engine::key_code::digit3, .count = 3, .most = 5, .delay = 0.6f, .rate = 1.5f,
     .force = 5, .fuse = 2.5f, .radius = 7, .blast_seconds = 2,
     .bands = {{{.from = 0, .to = 2.5f, .damage = 150, .push = 600, .lift = 1, .shake = true},
                {.from = 2.5f, .to = 5, .damage = 70, .push = 300, .lift = 0.5f, .shake = true},
                {.from = 5, .to = 7, .damage = 25, .push = 100, .lift = 0, .shake = false}}}},
});
// clang-format on

} // namespace content
