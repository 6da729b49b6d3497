/*
 * Feeds a fixed table of clip names and lengths into a sound library handed in by the caller. The
 * table is built at compile time and stays private to this source, so the one function below is
 * the only way its rows get out.
 */
#include "content/data/sound_clips.h"

#include <array>
#include <string_view>

#include "services/sound_library.h"

namespace content {
namespace {

// The name is a view, so it must point at text that outlives the table; the string literals below
// do.
struct clip_row {
    std::string_view name;
    float seconds;
};

// Music loops; effects are short.
constexpr std::array<clip_row, 23> clips{{
    {.name = "MainMenu", .seconds = 90},
    {.name = "GamePlay", .seconds = 120},
    {.name = "ButtonClick", .seconds = 0.2f},
    {.name = "TypeSound", .seconds = 0.05f},
    {.name = "CoinSound", .seconds = 0.4f},
    {.name = "Ship_Explosion", .seconds = 2},
    {.name = "Police_BackUp", .seconds = 3},
    {.name = "Police_Mid_Response", .seconds = 3},
    {.name = "Police_Reached_Response", .seconds = 3},
    {.name = "Rex", .seconds = 1.5f},
    {.name = "Monster", .seconds = 1.5f},
    {.name = "GunSound", .seconds = 0.5f},
    {.name = "Croco", .seconds = 1.5f},
    {.name = "Elephant", .seconds = 1.5f},
    {.name = "Lion", .seconds = 1.5f},
    {.name = "Rhino", .seconds = 1.5f},
    {.name = "Hit", .seconds = 0.3f},
    {.name = "Crash", .seconds = 0.6f},
    {.name = "Warning", .seconds = 0.5f},
    {.name = "Success", .seconds = 1.5f},
    {.name = "Fail", .seconds = 1.5f},
    {.name = "Horn", .seconds = 0.8f},
    {.name = "Engine", .seconds = 2},
}};

} // namespace

// Adds the rows in table order, building an owned string from each view because string_view does
// not convert to std::string implicitly.
void add_game_clips(services::sound_library& library) {
    for (const auto& c : clips) library.add(std::string(c.name), c.seconds);
}

} // namespace content
