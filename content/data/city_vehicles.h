#pragma once
// The vehicles of the three car transport modes (formula, limousine, monster truck): one layout serves all three,
// since their levels use the same vehicle numbers. Each takes its place from the city's routes
// (content/data/city_layout.h).
#include <array>
#include <cstddef>

#include "content/parts/transport_scene.h"

namespace transport_scene {

// Each level's vehicles, from the controller's and the sensors' tables: 0: 0 then 1; 1: 2; 2: 3, with 4 already
// parked; 3: 5; 4: 6 then 7; 5: 7 then 9; 6: 10 then 11; 7: 11; 8: 12 then 13; 9: 14 then 15; 10..19: 16, 17,
// 19, 21, 23, 24, 26, 27, 29, 30 (set up, never won).
inline constexpr int pre_parked_number = 4; // stands on its park point in level 2
inline constexpr int pre_parked_in = 2;

// The car modes' body box: width, height, length, metres.
inline constexpr engine::vec3 car_body{2.0f, 1.4f, 4.4f};

inline std::array<vehicle_row, 31> city_vehicles() {
    std::array<vehicle_row, 31> rows{};
    for (std::size_t v = 0; v < rows.size(); ++v)
        rows[v] = city_row(v, static_cast<int>(v) == pre_parked_number ? pre_parked_in : -1);
    return rows;
}

} // namespace transport_scene
