#pragma once
// The framework's layer names, and masks and labels made from them at the first use of LNC.
// IgnorePlayer is every layer but the one the project names "Player", looked up at that first use; when the
// project has no such layer the lookup's -1 is taken modulo 32, so the mask leaves out layer 31.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace TarvikFPSRuntime {

class LNC {
public:
    LNC() = delete;

    static constexpr std::string_view Player = "Player";
    static constexpr std::string_view Weapon = "Weapon";
    static constexpr std::string_view AI = "AI";
    static constexpr std::string_view AIFriendly = "AI Friendly";
    static constexpr std::string_view AIEnemy = "AI Enemy";
    static constexpr std::string_view RemoteBody = "Remote Body";

    // A layer mask: bit n is layer n.
    static std::int32_t IgnorePlayer();
    static const std::array<std::string_view, 6>& AllLayers();
    // "Player: 21", "Weapon: 22", ... "Remote Body: 26": the layer slots the framework expects.
    static const std::array<std::string, 6>& LayersWithIndex();

    // Test support: the next use initialises again (with the layer table of that moment). The game never calls it.
    static void ResetForTests();

    struct Statics;

private:
    static const Statics& Initialised();
    static std::string LayerIndex(std::string_view index, int layer);
};

} // namespace TarvikFPSRuntime
