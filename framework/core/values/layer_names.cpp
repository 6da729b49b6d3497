#include "framework/core/values/layer_names.h"

#include <array>
#include <mutex>

#include "engine/app/log.h"

namespace TarvikFPSRuntime {

namespace {
struct Table {
    std::mutex lock;
    std::array<std::string, 32> names;
};

void FillProjectTable(std::array<std::string, 32>& names) {
    names = {};
    names[0] = "Default";
    names[21] = "Player";
    names[22] = "Weapon";
    names[23] = "AI";
    names[24] = "AI Friendly";
    names[25] = "AI Enemy";
    names[26] = "Remote Body";
}

Table& table() {
    static Table t;
    static const bool filled = (FillProjectTable(t.names), true);
    (void)filled;
    return t;
}
} // namespace

int LayerNames::NameToLayer(std::string_view layerName) {
    Table& t = table();
    std::lock_guard<std::mutex> guard(t.lock);
    if (layerName.empty()) return -1;
    for (int i = 0; i < 32; ++i)
        if (t.names[static_cast<std::size_t>(i)] == layerName) return i;
    return -1;
}

const std::string& LayerNames::LayerToName(int layer) {
    static const std::string none;
    if (layer < 0 || layer > 31) return none;
    Table& t = table();
    std::lock_guard<std::mutex> guard(t.lock);
    return t.names[static_cast<std::size_t>(layer)];
}

void LayerNames::SetLayerName(int layer, std::string layerName) {
    if (layer < 0 || layer > 31) {
        engine::log::error("layer " + std::to_string(layer) + " is outside 0..31; not named");
        return;
    }
    Table& t = table();
    std::lock_guard<std::mutex> guard(t.lock);
    t.names[static_cast<std::size_t>(layer)] = std::move(layerName);
}

void LayerNames::ResetToProjectTable() {
    Table& t = table();
    std::lock_guard<std::mutex> guard(t.lock);
    FillProjectTable(t.names);
}

} // namespace TarvikFPSRuntime
