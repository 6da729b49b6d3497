#pragma once
// The guns of the hunting game, one row each: the menu's picker shows every gun but the sidearm, in table order (its
// number is the stored "PP_CurrentPlayer" and the play scene's player template "Player_<name>"), with the price and
// stat bars taken from the row; each template carries its gun in slot 1 and the sidearm in slot 2. A new gun is one
// row (before the sidearm keeps the picker's numbers).
//
// A gun may carry a crosshair (its kind's tuning in content/data/crosshairs.h), a quick action (the grenade throw or
// the melee strike, tuned below) and a scope.
//
// Tuning: cadence in seconds between shots, damage in health points per pellet, spread in degrees between the
// pellets, range in metres; recoil in degrees of camera climb per shot and of bullet spread standing still. A gun
// dropped or swapped for another flies from the hunter's hands as its own loose object, by its weight in kg, to be
// looted back; an ammunition box of a gun holds `box` rounds.
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "content/data/crosshairs.h"
#include "content/data/movement_states.h"
#include "engine/input/key_code.h"

namespace content {

enum class fire_kind : std::uint8_t {
    automatic, // fires while the trigger is held
    single,    // one shot per press
};

enum class quick_action : std::uint8_t {
    none,
    grenade_throw, // throws the first grenade kind without putting the gun away
    melee,         // a short strike with the gun
};

enum class reload_kind : std::uint8_t {
    magazine,   // a fresh magazine, the rounds left in the old one kept
    realistic,  // a fresh magazine, the rounds left in the old one lost
    one_by_one, // shell by shell: opening, a shell each `base_reload` seconds, closing
};

struct gun {
    std::string_view name; // the weapon object, the picker's model "Gun_<name>", the template "Player_<name>"
    bool sidearm = false;  // carried by every template in slot 2; not in the picker
    int price = 0;         // coins in the picker (0: open from the start)
    fire_kind fire;
    float rate;  // seconds between shots
    int damage;  // per pellet
    int pellets; // per shot
    float spread;
    float range;
    int magazine, reserve; // rounds
    reload_kind reload;
    float base_reload;      // seconds; one by one: per shell
    float full_reload;      // seconds; one by one: opening and closing
    std::string_view shell; // the spent shell's template
    float kick;             // degrees of camera climb per shot
    float accuracy;         // degrees of spread standing still
    float weight;           // kg, of the gun thrown into the world
    int box;                // rounds in one of its ammunition boxes
    crosshair_kind crosshair = crosshair_kind::none;
    quick_action quick = quick_action::none;
    bool scope = false; // a sight that fades in while the player zooms
};

// The quick actions' keys keep clear of the keys the default mapping gives "Drop" (G) and "Change Fire Mode" (V) off
// the phone.
// The quick grenade throw: its key, and the seconds from the key to the release.
struct quick_throw_tuning {
    engine::key_code key;
    float delay;
};
inline constexpr quick_throw_tuning quick_throw{.key = engine::key_code::t, .delay = 0.5f};

// The quick melee strike: its key, its reach in metres, its damage, the seconds from the key to the strike and
// after a strike before the next.
struct quick_melee_tuning {
    engine::key_code key;
    float reach;
    int damage;
    float delay, rate;
};
inline constexpr quick_melee_tuning quick_melee{
    .key = engine::key_code::b, .reach = 1.8f, .damage = 40, .delay = 0.15f, .rate = 0.8f};

// The scope: seconds to fade in and out, and the square view it draws, pixels.
struct scope_tuning {
    float fade_in, fade_out;
    int view;
};
inline constexpr scope_tuning scope_sight{.fade_in = 0.25f, .fade_out = 0.15f, .view = 512};

// How the way the hunter stands or moves scales every gun's recoil: its spread (`accuracy`) by the factor, its climb
// (`kick`) by the factor up to 2. One factor per motion of content/data/movement_states.h, in its order, times the
// factor of each of its flags that is set: steadier crouched or aiming down the sight, wilder on the move and in
// the air, so that a shot in any state the hunter can be in kicks.
struct recoil_factor {
    movement state;
    float factor;
};
inline constexpr auto recoil_motions = std::to_array<recoil_factor>({
    {.state = movement::Idle, .factor = 1},
    {.state = movement::None, .factor = 1.5f},
    {.state = movement::Walking, .factor = 2},
    {.state = movement::Running, .factor = 3},
    {.state = movement::Sprinting, .factor = 5},
    {.state = movement::InAir, .factor = 6},
});
inline constexpr auto recoil_flags = std::to_array<recoil_factor>({
    {.state = movement::Crouched, .factor = 0.5f},
    {.state = movement::Zooming, .factor = 0.25f},
    {.state = movement::Jumped, .factor = 1.25f},
});
static_assert(follows_the_walking_states(recoil_motions, &recoil_factor::state, recoil_flags, &recoil_factor::state));

// clang-format off
inline constexpr auto guns = std::to_array<gun>({
    {.name = "Rifle", .price = 0, .fire = fire_kind::automatic, .rate = 0.12f, .damage = 25, .pellets = 1,
     .spread = 0, .range = 300, .magazine = 30, .reserve = 120, .reload = reload_kind::magazine,
     .base_reload = 2.2f, .full_reload = 3.0f, .shell = "Rifle Shell", .kick = 1.2f, .accuracy = 0.4f,
     .weight = 4, .box = 30, .crosshair = crosshair_kind::bars, .quick = quick_action::grenade_throw},
    {.name = "Shotgun", .price = 1500, .fire = fire_kind::single, .rate = 0.8f, .damage = 12, .pellets = 8,
     .spread = 3, .range = 60, .magazine = 6, .reserve = 36, .reload = reload_kind::one_by_one,
     .base_reload = 0.6f, .full_reload = 0.5f, .shell = "Shotgun Shell", .kick = 3.0f, .accuracy = 0.6f,
     .weight = 3.5f, .box = 12, .crosshair = crosshair_kind::square},
    {.name = "Sniper", .price = 3000, .fire = fire_kind::single, .rate = 1.2f, .damage = 100, .pellets = 1,
     .spread = 0, .range = 800, .magazine = 5, .reserve = 25, .reload = reload_kind::realistic,
     .base_reload = 3.0f, .full_reload = 3.5f, .shell = "Sniper Shell", .kick = 4.0f, .accuracy = 0.1f,
     .weight = 6, .box = 10, .scope = true},
    {.name = "Pistol", .sidearm = true, .fire = fire_kind::single, .rate = 0.25f, .damage = 15, .pellets = 1,
     .spread = 0, .range = 100, .magazine = 12, .reserve = 48, .reload = reload_kind::magazine,
     .base_reload = 1.5f, .full_reload = 2.0f, .shell = "Pistol Shell", .kick = 1.5f, .accuracy = 0.5f,
     .weight = 1.2f, .box = 24, .crosshair = crosshair_kind::bars, .quick = quick_action::melee},
});
// clang-format on

// The picker's guns in its order.
inline constexpr std::size_t picker_gun_count =
    static_cast<std::size_t>(std::count_if(guns.begin(), guns.end(), [](const gun& g) { return !g.sidearm; }));
inline constexpr std::array<const gun*, picker_gun_count> picker_guns = [] {
    std::array<const gun*, picker_gun_count> out{};
    std::size_t n = 0;
    for (const gun& g : guns)
        if (!g.sidearm) out[n++] = &g;
    return out;
}();

static_assert(picker_gun_count > 0, "the picker needs a gun");

// The sidearm every template carries (a table without one does not build).
inline constexpr const gun& sidearm = *[] {
    for (const gun& g : guns)
        if (g.sidearm) return &g;
    return static_cast<const gun*>(nullptr);
}();

// The row of that name, or null.
constexpr const gun* find_gun(std::string_view name) {
    for (const gun& g : guns)
        if (g.name == name) return &g;
    return nullptr;
}

} // namespace content
