#pragma once
// The car-parking car's colour by level: with L the stored "CarParking" level (default 0), its car takes the
// colour material of L's band of five levels (0-4 grey, 5-9 green, 10-14 black, 15-19 orange, 20-24 pink, 25-29
// yellow, 30-34 purple, 35-39 red, 40-44 blue, 45-49 green); any other L leaves it as it is. The colour goes onto
// a copy of the car's material that replaces it on the renderers of this object and its children, so the shared
// material (and every other object that uses it) keeps its colour.
#include <memory>

#include "engine/core/component.h"

namespace engine {
class material;
}

class changematerial : public engine::component_of<changematerial> {
public:
    std::shared_ptr<engine::material> orignalmaterial;
    std::shared_ptr<engine::material> grey_material;
    std::shared_ptr<engine::material> green_material;
    std::shared_ptr<engine::material> red_material;
    std::shared_ptr<engine::material> orange_material;
    std::shared_ptr<engine::material> pink_material;
    std::shared_ptr<engine::material> black_material;
    std::shared_ptr<engine::material> purple_material;
    std::shared_ptr<engine::material> yellow_material;
    std::shared_ptr<engine::material> blue_material;

    void on_first_frame() override;

    // The colour material of a level's band, or null outside 0..49.
    std::shared_ptr<engine::material> band_material(int level) const;
};
