#pragma once
// The car transport modes' per-level set-up (formula, limousine, monster truck, quad bike): the level's first
// vehicle and which city water object the level uses.
#include <array>
#include <cstdint>

namespace transport_levels {

inline constexpr int level_count = 20; // levels 0..19 have a row

inline constexpr std::array<int, level_count> first_vehicle = {0,  2,  3,  5,  6,  7,  10, 11, 12, 14,
                                                               16, 17, 19, 21, 23, 24, 26, 27, 29, 30};

enum class water : std::uint8_t { city_water_01, city_water_02 };

// Level 3 uses the controller's ..._City_Water_01 object, every other level ..._City_Water_02.
constexpr water water_of(int level) { return level == 3 ? water::city_water_01 : water::city_water_02; }

constexpr bool has_row(int level) { return level >= 0 && level < level_count; }

} // namespace transport_levels
