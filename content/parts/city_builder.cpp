/*
 * Lays the ground, sets one box-shaped building into each gap between neighbouring streets, and
 * adds the street props last.
 */
#include "content/parts/city_builder.h"

#include <string>

#include "content/data/city_layout.h"
#include "content/parts/scene_objects.h"
#include "content/parts/transport_physics.h"
#include "content/parts/transport_scene_kit.h"
#include "content/parts/vehicle_props.h"

namespace city_layout {

using content::make_object;

namespace {
constexpr float ground_half_size = 320; // metres: past the outer streets
}

void build(engine::world& w) {
    transport_kit::make_ground(w, ground_half_size);
    engine::scene_object& city = make_object(w, nullptr, "City");
    // The table values are street centre lines, so a block begins half a street and one pavement
    // in from them.
    const float inset = street_width * 0.5f + pavement;
    // Testing `row + 1` keeps an empty table from wrapping the unsigned size; five streets give
    // four blocks, each needing its height entry.
    for (std::size_t row = 0; row + 1 < east_west.size(); ++row) {
        for (std::size_t col = 0; col + 1 < north_south.size(); ++col) {
            const float x0 = north_south[col] + inset, x1 = north_south[col + 1] - inset;
            const float z0 = east_west[row] + inset, z1 = east_west[row + 1] - inset;
            const float height = building_heights[row][col];
            engine::scene_object& b =
                make_object(w, &city, "Building_" + std::to_string(col) + "_" + std::to_string(row));
            b.set_tag("Building");
            // Raised by half its height: a 20 m building reaches from 0 to 20.
            b.transform().set_position({(x0 + x1) * 0.5f, height * 0.5f, (z0 + z1) * 0.5f});
            transport_physics::add_box(b, {x1 - x0, height, z1 - z0});
        }
    }
    content::add_city_props(w);
}

} // namespace city_layout
