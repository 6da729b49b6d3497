#include "content/data/sound_clips.h"

#include <array>
#include <string_view>

#include "services/sound_library.h"

namespace content {
namespace {

struct clip_row {
    std::string_view name;
    float seconds;
};

// Music loops; effects are short.
constexpr std::array<clip_row, 23> clips{{
    {"MainMenu", 90},
    {"GamePlay", 120},
    {"ButtonClick", 0.2f},
    {"TypeSound", 0.05f},
    {"CoinSound", 0.4f},
    {"Ship_Explosion", 2},
    {"Police_BackUp", 3},
    {"Police_Mid_Response", 3},
    {"Police_Reached_Response", 3},
    {"Rex", 1.5f},
    {"Monster", 1.5f},
    {"GunSound", 0.5f},
    {"Croco", 1.5f},
    {"Elephant", 1.5f},
    {"Lion", 1.5f},
    {"Rhino", 1.5f},
    {"Hit", 0.3f},
    {"Crash", 0.6f},
    {"Warning", 0.5f},
    {"Success", 1.5f},
    {"Fail", 1.5f},
    {"Horn", 0.8f},
    {"Engine", 2},
}};

} // namespace

void add_game_clips(services::sound_library& library) {
    for (const auto& c : clips) library.add(std::string(c.name), c.seconds);
}

} // namespace content
