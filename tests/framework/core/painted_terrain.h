#pragma once
// A 100 x 100 m terrain painted with grass and a column of mud at x 75..100 (a 4 x 4 splat map), tagged "Terrain"
// and carried by a thin box collider whose top lies at `top`: the ground of the surface tests.
#include <memory>
#include <string>

#include "engine/core/world.h"
#include "engine/physics/box_collider.h"
#include "engine/render/texture.h"
#include "engine/terrain/terrain.h"
#include "engine/terrain/terrain_data.h"
#include "framework/core/values/tnc.h"

namespace framework_tests {

inline engine::box_collider& PaintedTerrain(engine::world& w, const std::shared_ptr<engine::texture>& grass,
                                            const std::shared_ptr<engine::texture>& mud, float top = 0.05f) {
    auto data = std::make_shared<engine::terrain_data>("Ground");
    data->set_size({100, 20, 100});
    data->set_layers({{"Grass", grass}, {"Mud", mud}});
    data->set_alphamap_size(4, 4);
    for (int z = 0; z < 4; ++z)
        for (int x = 0; x < 4; ++x) data->set_weight(x, z, x == 3 ? 1 : 0, 1);
    engine::scene_object& ground = w.create_object("Ground");
    ground.set_tag(std::string(TarvikFPSRuntime::TNC::Terrain));
    ground.add_component<engine::terrain>(data);
    return ground.add_component<engine::box_collider>(engine::vec3{100, 0.1f, 100}, engine::vec3{50, top - 0.05f, 50});
}

} // namespace framework_tests
