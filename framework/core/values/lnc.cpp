/*
 * Builds the mask, the names and the labels together on the first call to a getter and serves
 * later calls from that stored set.
 */
#include "framework/core/values/lnc.h"

#include <optional>

#include "engine/app/statics.h"
#include "framework/core/utility/tarvik_extension.h"
#include "framework/core/values/layer_names.h"

namespace TarvikFPSRuntime {

struct LNC::Statics {
    std::int32_t ignorePlayer = 0;
    std::array<std::string_view, 6> allLayers;
    std::array<std::string, 6> layersWithIndex;
};

namespace {
// Being local to the function, the storage is constructed on first call and so is ready even for
// other files' static initialisers.
std::optional<LNC::Statics>& statics() {
    static std::optional<LNC::Statics> s;
    return s;
}
} // namespace

std::string LNC::LayerIndex(std::string_view index, int layer) {
    return std::string(index) + ": " + std::to_string(layer);
}

const LNC::Statics& LNC::Initialised() {
    std::optional<Statics>& s = statics();
    if (!s) {
        engine::statics::register_reset(&LNC::ResetForTests);
        Statics made;
        // -1 has all 32 bits set; with "Player" at layer 21 the result is -2097153, bit 21
        // cleared.
        made.ignorePlayer = TarvikExtension::ExcludeLayer(-1, LayerNames::NameToLayer(Player));
        made.allLayers = {Player, Weapon, AI, AIFriendly, AIEnemy, RemoteBody};
        // Paired by index with allLayers. These are fixed numbers, so the labels don't follow a
        // changed layer table.
        const int numbers[6] = {21, 22, 23, 24, 25, 26};
        for (std::size_t i = 0; i < made.allLayers.size(); ++i)
            made.layersWithIndex[i] = LayerIndex(made.allLayers[i], numbers[i]);
        s = std::move(made);
    }
    return *s;
}

std::int32_t LNC::IgnorePlayer() { return Initialised().ignorePlayer; }

const std::array<std::string_view, 6>& LNC::AllLayers() { return Initialised().allLayers; }

const std::array<std::string, 6>& LNC::LayersWithIndex() { return Initialised().layersWithIndex; }

// Destroys the stored arrays, so references obtained earlier from AllLayers or LayersWithIndex
// must not be used afterwards.
void LNC::ResetForTests() { statics().reset(); }

} // namespace TarvikFPSRuntime
