/*
 * Keeps one process-wide table of layer names, built with the engine's own names on first use, so
 * any call may come first. Look-ups by name scan it and look-ups by number index it, while
 * set_name and reset change that same table in place.
 */
#include "engine/physics/layer_names.h"

#include <array>

#include "engine/app/log.h"
#include "engine/physics/layer_mask.h"

namespace engine {

namespace {

using table = std::array<std::string, layer_names::count>;

// Clearing first makes a reset drop the game's names too.
void fill_engine_names(table& names) {
    names = {};
    names[0] = "Default";
    names[1] = "TransparentFX";
    names[ignore_queries_layer] = "Ignore Raycast";
    names[4] = "Water";
    names[5] = "UI";
}

table& names() {
    static table t = [] {
        table made;
        fill_engine_names(made);
        return made;
    }();
    return t;
}

} // namespace

bool layer_names::engine_layer(int layer) {
    return layer == 0 || layer == 1 || layer == ignore_queries_layer || layer == 4 || layer == 5;
}

int layer_names::layer_of(std::string_view name) {
    // Without this, "" would match the first unnamed layer.
    if (name.empty()) return -1;
    const table& t = names();
    // Names may repeat, as set_name does not check for it; the lowest layer wins.
    for (int i = 0; i < count; ++i)
        if (t[static_cast<std::size_t>(i)] == name) return i;
    return -1;
}

// The reference points into the table, so a later set_name or reset changes the text behind it.
const std::string& layer_names::name_of(int layer) {
    static const std::string none;
    if (layer < 0 || layer >= count) return none;
    return names()[static_cast<std::size_t>(layer)];
}

bool layer_names::set_name(int layer, std::string name) {
    if (layer < 0 || layer >= count) {
        log::error("layer " + std::to_string(layer) + " is outside 0..31; not named");
        return false;
    }
    table& t = names();
    // Giving an engine layer the name it already has passes and returns true.
    if (engine_layer(layer) && t[static_cast<std::size_t>(layer)] != name) {
        log::error("layer " + std::to_string(layer) + " is the engine's \"" + t[static_cast<std::size_t>(layer)] +
                   "\"; not renamed");
        return false;
    }
    t[static_cast<std::size_t>(layer)] = std::move(name);
    return true;
}

// "Default" and "Water" give 1 | 16 = 17.
int layer_names::mask_of(std::initializer_list<std::string_view> list) {
    int mask = no_layers;
    for (std::string_view n : list)
        if (const int l = layer_of(n); l >= 0) mask |= layer_bit(l);
    return mask;
}

void layer_names::reset() { fill_engine_names(names()); }

} // namespace engine
