/*
 * On the first frame, turns the stored level into a colour material and swaps a recoloured copy of
 * orignalmaterial into the renderers that use it. All of them share the one copy.
 */
#include "missions/changematerial.h"

#include <array>

#include "engine/core/scene_object.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/store/active_store.h"
#include "shell/store_keys.h"

std::shared_ptr<engine::material> changematerial::band_material(int level) const {
    // Division alone would not reject bad levels: -3 / 5 is 0 in C++ and would pick grey, while 50
    // / 5 is 10, one past the last band.
    if (level < 0 || level > 49) return nullptr;
    // The order here sets the bands: level 23 gives 23 / 5 = 4, the pink entry.
    const std::array<const std::shared_ptr<engine::material>*, 10> bands{
        &grey_material, &green_material,  &black_material, &orange_material, &pink_material,
        &yellow_material, &purple_material, &red_material, &blue_material,   &green_material};
    return *bands[static_cast<std::size_t>(level / 5)];
}

void changematerial::on_first_frame() {
    const std::shared_ptr<engine::material> colour =
        band_material(engine::settings().get_int(store_keys::CarParking, 0));
    if (!colour || !orignalmaterial) return;
    auto recoloured = std::make_shared<engine::material>(*orignalmaterial);
    recoloured->set_name(orignalmaterial->name() + engine::renderer::instance_suffix);
    recoloured->copy_properties_from(*colour);
    for (engine::renderer* r : object().get_components_in_children<engine::renderer>(true)) {
        std::vector<std::shared_ptr<engine::material>> list = r->shared_materials();
        bool used = false;
        for (auto& m : list)
            if (m == orignalmaterial) {
                m = recoloured;
                used = true;
            }
        // The list is a local copy, so the swap takes effect only once it is written back.
        if (used) r->set_shared_materials(std::move(list));
    }
}
