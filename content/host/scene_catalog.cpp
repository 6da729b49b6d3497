/*
 * Keeps one table of the app's scenes and answers questions about it: which builder makes a scene,
 * how many levels it has and under which store key its level is kept. build_list() turns the table
 * into the scene list a host runs on, while the other functions take an entry found by name or
 * build index. Entries are constant; what varies with the player's chosen mode is read from the
 * store passed in. Scenes with `level_per_mode` take their level count and key from that stored
 * mode, the others from the entry or its menu mode.
 */
#include "content/host/scene_catalog.h"

#include <array>
#include <string>

#include "content/data/vehicle_modes.h"
#include "content/parts/ad_manager_object.h"
#include "content/parts/first_person_link.h"
#include "content/parts/parking_scene_kit.h"
#include "content/scenes/ai_range_scene.h"
#include "content/scenes/bike_parking_scene.h"
#include "content/scenes/bike_transport_scene.h"
#include "content/scenes/formula_transport_scene.h"
#include "content/scenes/gameplay_scene.h"
#include "content/scenes/limo_transport_scene.h"
#include "content/scenes/main_menu_dunmoor.h"
#include "content/scenes/main_menu_scene.h"
#include "content/scenes/monster_transport_scene.h"
#include "content/scenes/parking_scene.h"
#include "content/scenes/placeholder_scenes.h"
#include "content/scenes/quard_bike_transfer_scene.h"
#include "content/scenes/splash_scene.h"
#include "engine/core/world.h"
#include "engine/store/key_value_store.h"
#include "shell/PlayerPrefsHandler.h"
#include "shell/scene_names.h"
#include "shell/store_keys.h"

namespace content {
namespace {

namespace n = scene_names;
namespace k = store_keys;

// The start-up scene also carries the app's ad manager, kept for the whole run.
void build_splash(engine::world& w) {
    // The splash content is built first and the ad manager added to the same world.
    build_splash_scene(w);
    add_ad_manager(w);
}
// The first menu: the vehicle game's, with its way into the first-person game.
void build_vehicle_menu(engine::world& w) {
    build_main_menu_dunmoor(w);
    add_first_person_link(w);
}

using builder = void (*)(engine::world&);

// A scene without levels (the splash and the menus).
scene_entry menu_scene(std::string_view name, int build_index, builder build) {
    // Key and panels keep their defaults, so scene_levels() gives 0 for such an entry.
    return {.name = name, .build_index = build_index, .build = build};
}
// A vehicle mode's scene: its level key is its mode's (content/data/vehicle_modes.h).
scene_entry vehicle_scene(std::string_view name, int build_index, builder build, const level_results& results) {
    // The mode is found by scene name; a name without a mode gives an entry with an empty level
    // key, which scene_levels() counts as 0 levels.
    const menu_mode* mode = mode_of_scene(name);
    return {.name = name,
            .build_index = build_index,
            .build = build,
            .level_key = mode != nullptr ? mode->level_key : std::string_view{},
            .success_panel = results.success,
            .failed_panel = results.failed,
            .time_up_panel = results.time_up};
}

// Build index order: the splash, the two menus of the vehicle game, the first-person menu and level, then the
// vehicle game's play scenes, then the AI range. Made at the first look-up, after the game's keys.
const std::array<scene_entry, 13>& catalog() {
    // A function-local static is constructed at the first call and lives until the process ends,
    // so pointers from find_scene() and the span from scene_catalog() stay valid. The array size
    // is part of the type and has to grow with each scene added, and build indices must stay
    // unique because the look-up returns the first match.
    static const std::array<scene_entry, 13> scenes{{
        menu_scene("Splash", 0, build_splash),
        menu_scene(n::MainMenuDunmoor, 1, build_vehicle_menu),
        menu_scene(n::MainMenuDunmoorOrlanGifs, 2, build_orlan_gifs_placeholder),
        menu_scene(n::MainMenu, 3, build_main_menu_scene),
        {.name = n::GamePlay,
         .build_index = 4,
         .build = build_gameplay_scene,
         .level_key = PlayerPrefsHandler::PP_CurrentLevel,
         .success_panel = gameplay_results.success,
         .failed_panel = gameplay_results.failed,
         .time_up_panel = gameplay_results.time_up,
         .level_per_mode = true},
        vehicle_scene(n::FormulaTransportCity, 5, build_formula_transport_scene, formula_results),
        vehicle_scene(n::LimoTransportCity, 6, build_limo_transport_scene, limo_results),
        vehicle_scene(n::MonsterTransportCity, 7, build_monster_transport_scene, monster_results),
        vehicle_scene(n::BikeTransportCity, 8, build_bike_transport_scene, bike_transport_results),
        vehicle_scene(n::QuardBikeTransfer, 9, build_quard_bike_transfer_scene, quad_results),
        vehicle_scene(n::ParkingMode, 10, build_parking_scene, parking_kit::results),
        vehicle_scene(n::BikeParkingMode, 11, build_bike_parking_scene, parking_kit::results),
        {.name = n::AIRange,
         .build_index = 12,
         .build = build_ai_range_scene,
         .success_panel = gameplay_results.success,
         .failed_panel = gameplay_results.failed,
         .time_up_panel = gameplay_results.time_up},
    }};
    return scenes;
}

} // namespace

std::span<const scene_entry> scene_catalog() { return catalog(); }

int scene_levels(const scene_entry& e) {
    // A scene with a level count per mode has no single answer, so it gives 0 here;
    // scene_levels_in() is the call that resolves it.
    if (e.level_key.empty() || e.level_per_mode) return 0;
    const menu_mode* mode = mode_of_scene(e.name);
    return mode != nullptr ? mode->slides : 0;
}

// The position in the result is the mode number, so the order of first_person_modes must match the
// numbers kept in the store.
std::vector<int> mode_levels(const scene_entry& e) {
    if (!e.level_per_mode) return {};
    std::vector<int> levels;
    for (const first_person_mode& m : first_person_modes) levels.push_back(m.levels);
    return levels;
}

// A store without the key counts as mode 0.
int stored_mode(const engine::key_value_store& store) { return store.get_int(PlayerPrefsHandler::PP_CurrentMode, 0); }

int scene_levels_in(const scene_entry& e, const engine::key_value_store& store) {
    if (!e.level_per_mode) return scene_levels(e);
    const std::vector<int> levels = mode_levels(e);
    const int mode = stored_mode(store);
    // The stored number is checked before it is used as an index: with three modes, a stored -1 or
    // 3 gives 0 levels instead of reading outside the vector. The sign is tested before the cast,
    // which would turn -1 into a huge value.
    return mode >= 0 && static_cast<std::size_t>(mode) < levels.size() ? levels[static_cast<std::size_t>(mode)] : 0;
}

const scene_entry* find_scene(std::string_view name) {
    for (const auto& e : catalog())
        if (e.name == name) return &e;
    // Null means an unknown scene, so callers must check before using the entry.
    return nullptr;
}

const scene_entry* find_scene(int build_index) {
    for (const auto& e : catalog())
        if (e.build_index == build_index) return &e;
    return nullptr;
}

std::string level_key_in(const scene_entry& e, const engine::key_value_store& store) {
    if (!e.level_per_mode) return std::string(e.level_key);
    // The mode number goes in front of the key, so each mode keeps its own progress: mode 2 stores
    // under "2" followed by the entry's key, and a store without a mode uses "0". Changing this
    // form would cut players off from levels already saved.
    return std::to_string(stored_mode(store)) + std::string(e.level_key);
}

void store_menu_selection(const scene_entry& e, engine::key_value_store& store) {
    // A scene that belongs to no menu mode leaves the stored selection as it was.
    if (const menu_mode* mode = mode_of_scene(e.name)) store.set_int(k::Mode_Select, mode->card);
}

engine::scene_list build_list() {
    engine::scene_list list;
    for (const auto& e : catalog()) {
        const auto build = e.build;
        const std::string name(e.name);
        // The builder and name are captured by value because the scene list calls this later,
        // after the loop's locals have gone.
        list.add(name, e.build_index, [build, name](engine::world& w) {
            if (build != nullptr)
                build(w);
            else
                w.create_object(name); // a scene whose builder comes later still loads
        });
    }
    return list;
}

} // namespace content
