#pragma once
// The vehicle game's modes, one row each, in the vehicle menu's card order: the number its card writes to
// "Mode_Select", the name its menu objects carry, its scene, the key its chosen level is stored under, and its
// levels. The vehicle menu builds a card and a carousel of level slides per row, the first-person menu's picker
// offers the same levels, and the scene catalog takes the levels a run may start on from here.
#include <array>
#include <string>
#include <string_view>

#include "content/data/parking_courses.h"
#include "shell/scene_names.h"
#include "shell/store_keys.h"

namespace content {

struct menu_mode {
    int card;                   // the number the card writes to "Mode_Select" (index of its card)
    std::string_view name;      // used in object names
    std::string_view scene;     // the mode's scene
    std::string_view level_key; // where the chosen level is stored
    int slides;                 // levels, a slide each in the carousel
};

// The transport scenes build twenty level roots, but their UI managers play a stored level beyond 9 as a random one
// of the first nine, and only levels 0 to 9 can be won: ten levels.
inline constexpr int transport_levels = 10;
// A parking mode plays every course.
inline constexpr int parking_levels = static_cast<int>(parking_kit::parking_courses.size());

// The numbers follow the readers of "Mode_Select": the rider-fall handler fails the motorbike mode on 2 and the
// bike-parking mode on 4; the carousel's creation step opens a mode's slides for 0..4 and its reset (bound on every
// card) for 0..6.
inline constexpr auto vehicle_modes = std::to_array<menu_mode>({
    {.card = 0,
     .name = "Limo",
     .scene = scene_names::LimoTransportCity,
     .level_key = store_keys::LimoTransport,
     .slides = transport_levels},
    {.card = 1,
     .name = "Monster",
     .scene = scene_names::MonsterTransportCity,
     .level_key = store_keys::MonsterTransport,
     .slides = transport_levels},
    {.card = 2,
     .name = "Bike",
     .scene = scene_names::BikeTransportCity,
     .level_key = store_keys::BikeTransfer,
     .slides = transport_levels},
    {.card = 3,
     .name = "CarParking",
     .scene = scene_names::ParkingMode,
     .level_key = store_keys::CarParking,
     .slides = parking_levels},
    {.card = 4,
     .name = "BikeParking",
     .scene = scene_names::BikeParkingMode,
     .level_key = store_keys::BikeParking,
     .slides = parking_levels},
    {.card = 5,
     .name = "Formula",
     .scene = scene_names::FormulaTransportCity,
     .level_key = store_keys::formula,
     .slides = transport_levels},
    {.card = 6,
     .name = "QuadBike",
     .scene = scene_names::QuardBikeTransfer,
     .level_key = store_keys::SelectedLevelIndex_QuardBike,
     .slides = transport_levels},
});

// The picture of the mode, as an offer to try it shows it.
inline std::string mode_picture(const menu_mode& m) { return std::string(m.name) + " Mode"; }

// The mode played in that scene, or null.
constexpr const menu_mode* mode_of_scene(std::string_view scene) {
    for (const menu_mode& m : vehicle_modes)
        if (m.scene == scene) return &m;
    return nullptr;
}

} // namespace content
