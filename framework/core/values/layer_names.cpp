/*
 * Puts the framework's layer names into the engine's layer table and passes lookups and changes on
 * to it. Each public call first makes sure the names are in, so no caller has to set anything up.
 */
#include "framework/core/values/layer_names.h"

#include <array>
#include <string_view>

#include "engine/physics/layer_names.h"

namespace TarvikFPSRuntime {

namespace {
void NameFrameworkLayers() {
    static constexpr std::array<std::string_view, 6> names = {"Player",      "Weapon",   "AI",
                                                              "AI Friendly", "AI Enemy", "Remote Body"};
    // The position in the array fixes the layer: index 0 is 21 and index 5 is 26.
    for (std::size_t i = 0; i < names.size(); ++i)
        engine::layer_names::set_name(21 + static_cast<int>(i), std::string(names[i]));
}

// The framework's layers join the engine's table at the first use of this facade.
void EnsureProjectTable() {
    static const bool named = (NameFrameworkLayers(), true);
    (void)named;
}
} // namespace

int LayerNames::NameToLayer(std::string_view layerName) {
    EnsureProjectTable();
    return engine::layer_names::layer_of(layerName);
}

const std::string& LayerNames::LayerToName(int layer) {
    EnsureProjectTable();
    return engine::layer_names::name_of(layer);
}

void LayerNames::SetLayerName(int layer, std::string layerName) {
    // Must come first, or a later first use would write over a name given here for layers 21 to
    // 26.
    EnsureProjectTable();
    engine::layer_names::set_name(layer, std::move(layerName));
}

void LayerNames::ResetToProjectTable() {
    EnsureProjectTable();
    engine::layer_names::reset();
    // The one-time static does not run again, so the names are put back here after the engine's
    // reset.
    NameFrameworkLayers();
}

} // namespace TarvikFPSRuntime
