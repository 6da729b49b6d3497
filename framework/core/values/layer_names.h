#pragma once
// The project's layer names: layer number (0..31) by name, -1 for a name the project does not have. The names live in
// the engine's layer table (engine/physics/layer_names.h, with the engine's own layers such as "Default" and "UI");
// the first use here adds the framework's layers at 21..26 ("Player", "Weapon", "AI", "AI Friendly", "AI Enemy",
// "Remote Body"); tests may change them.
#include <string>
#include <string_view>

namespace TarvikFPSRuntime {

class LayerNames {
public:
    LayerNames() = delete;

    static int NameToLayer(std::string_view layerName);
    static const std::string& LayerToName(int layer); // "" for a layer without a name
    // Names (or, with "", unnames) a layer; a layer outside 0..31 is refused with a log line.
    static void SetLayerName(int layer, std::string layerName);
    // Back to the project's table.
    static void ResetToProjectTable();
};

} // namespace TarvikFPSRuntime
