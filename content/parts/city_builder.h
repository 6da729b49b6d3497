#pragma once
// The city of the transport modes (its streets, blocks and routes: content/data/city_layout.h), built: the ground
// under the whole city and a building on every block ("Building_<column>_<row>", tagged "Building"), under "City".
namespace engine {
class world;
}

namespace city_layout {

void build(engine::world& w);

} // namespace city_layout
