#pragma once
// The city of the three car transport modes (formula, limousine, monster truck): one vehicle layout serves all three,
// since their levels use the same vehicle numbers.
#include <array>

#include "content/transport_scene.h"

namespace transport_scene {

// Vehicles by number (start, heading in degrees, park point). Each level's vehicles, from the controller's and
// the sensors' tables: 0: 0 then 1; 1: 2; 2: 3, with 4 already parked; 3: 5; 4: 6 then 7; 5: 7 then 9; 6: 10 then
// 11; 7: 11; 8: 12 then 13; 9: 14 then 15; 10..19: 16, 17, 19, 21, 23, 24, 26, 27, 29, 30 (set up, never won).
inline constexpr std::array<vehicle_row, 31> city_vehicles = {{
    {{-150, 0, 0}, 0, {-150, 0, 40}},    // 0
    {{-140, 0, 0}, 0, {-136, 0, 40}},    // 1
    {{-130, 0, 0}, 0, {-130, 0, 45}},    // 2
    {{-120, 0, 0}, 0, {-117, 0, 40}},    // 3
    {{-110, 0, 0}, 0, {-110, 0, 40}, 2}, // 4: parked from the start in level 2
    {{-100, 0, 0}, 0, {-100, 0, 50}},    // 5
    {{-90, 0, 0}, 0, {-90, 0, 40}},      // 6
    {{-80, 0, 0}, 0, {-84, 0, 40}},      // 7
    {{-70, 0, 0}, 0, {-70, 0, 40}},      // 8
    {{-60, 0, 0}, 0, {-60, 0, 35}},      // 9
    {{-50, 0, 0}, 0, {-50, 0, 40}},      // 10
    {{-40, 0, 0}, 0, {-43, 0, 40}},      // 11
    {{-30, 0, 0}, 0, {-30, 0, 40}},      // 12
    {{-20, 0, 0}, 0, {-20, 0, 30}},      // 13
    {{-10, 0, 0}, 0, {-10, 0, 40}},      // 14
    {{0, 0, 0}, 0, {3, 0, 40}},          // 15
    {{10, 0, 0}, 0, {10, 0, 40}},        // 16
    {{20, 0, 0}, 0, {20, 0, 40}},        // 17
    {{30, 0, 0}, 0, {30, 0, 40}},        // 18
    {{40, 0, 0}, 0, {40, 0, 40}},        // 19
    {{50, 0, 0}, 0, {50, 0, 40}},        // 20
    {{60, 0, 0}, 0, {60, 0, 40}},        // 21
    {{70, 0, 0}, 0, {70, 0, 40}},        // 22
    {{80, 0, 0}, 0, {80, 0, 40}},        // 23
    {{90, 0, 0}, 0, {90, 0, 40}},        // 24
    {{100, 0, 0}, 0, {100, 0, 40}},      // 25
    {{110, 0, 0}, 0, {110, 0, 40}},      // 26
    {{120, 0, 0}, 0, {120, 0, 40}},      // 27
    {{130, 0, 0}, 0, {130, 0, 40}},      // 28
    {{140, 0, 0}, 0, {140, 0, 40}},      // 29
    {{150, 0, 0}, 0, {150, 0, 40}},      // 30
}};

} // namespace transport_scene
