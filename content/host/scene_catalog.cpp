#include "content/host/scene_catalog.h"

#include <array>
#include <string>

#include "content/parts/ad_manager_object.h"
#include "content/scenes/bike_parking_scene.h"
#include "content/scenes/bike_transport_scene.h"
#include "content/parts/first_person_link.h"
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
    build_splash_scene(w);
    add_ad_manager(w);
}
// The first menu: the vehicle game's, with its way into the first-person game.
void build_vehicle_menu(engine::world& w) {
    build_main_menu_dunmoor(w);
    add_first_person_link(w);
}

constexpr std::string_view time_up = "TimeUpPanel";

// Build index order: the splash, the two menus of the vehicle game, the first-person menu and level, then the
// vehicle game's play scenes.
const std::array<scene_entry, 12> catalog{{
    {"Splash", 0, build_splash, {}, {}, {}, {}},
    {n::MainMenuDunmoor, 1, build_vehicle_menu, {}, {}, {}, {}},
    {n::MainMenuDunmoorOrlanGifs, 2, build_orlan_gifs_placeholder, {}, {}, {}, {}},
    {n::MainMenu, 3, build_main_menu_scene, {}, {}, {}, {}},
    {n::GamePlay, 4, build_gameplay_scene, "PP_CurrentLevel", "Level_Complete_Pannel", "Level_Failed_Pannel",
     "TimeUpPanel", true},
    {n::FormulaTransportCity, 5, build_formula_transport_scene, k::formula, "Mode_05_Level_Completed",
     "Mode_05_Level_Failed", time_up},
    {n::LimoTransportCity, 6, build_limo_transport_scene, k::LimoTransport, "Mode_03_Level_Completed",
     "Mode_03_Level_Failed", time_up},
    {n::MonsterTransportCity, 7, build_monster_transport_scene, k::MonsterTransport, "Mode_03_Level_Completed",
     "Mode_03_Level_Failed", time_up},
    {n::BikeTransportCity, 8, build_bike_transport_scene, k::BikeTransfer, "Mode_02_Level_Complete_Pannel",
     "Mode_02__Level_Fail_Pannel", time_up},
    {n::QuardBikeTransfer, 9, build_quard_bike_transfer_scene, k::SelectedLevelIndex_QuardBike, "CompletePannel",
     "FailPannel", time_up},
    {n::ParkingMode, 10, build_parking_scene, k::CarParking, "CompletePannel", "FailPannel", {}},
    {n::BikeParkingMode, 11, build_bike_parking_scene, k::BikeParking, "CompletePannel", "FailPannel", {}},
}};

// Levels of each scene that has them, as a player can choose them. The transport scenes build twenty level roots,
// but their UI managers play a stored level beyond 9 as a random one of the first nine, and only levels 0 to 9
// can be won: ten levels, as the menu's carousel offers.
struct level_range {
    std::string_view scene;
    int levels;
};
constexpr int transport_levels = 10;
constexpr std::array<level_range, 7> level_ranges{{
    {n::FormulaTransportCity, transport_levels},
    {n::LimoTransportCity, transport_levels},
    {n::MonsterTransportCity, transport_levels},
    {n::BikeTransportCity, transport_levels},
    {n::QuardBikeTransfer, transport_levels},
    {n::ParkingMode, 50},
    {n::BikeParkingMode, 50},
}};

} // namespace

std::span<const scene_entry> scene_catalog() { return catalog; }

int scene_levels(const scene_entry& e) {
    if (e.level_key.empty()) return 0;
    for (const level_range& r : level_ranges)
        if (r.scene == e.name) return r.levels;
    return 0;
}

std::vector<int> mode_levels(const scene_entry& e) {
    if (!e.level_per_mode) return {};
    return {static_cast<int>(beast_levels().size()), static_cast<int>(jungle_levels().size()), jeep_levels};
}

int stored_mode(const engine::key_value_store& store) { return store.get_int(PlayerPrefsHandler::PP_CurrentMode, 0); }

int scene_levels_in(const scene_entry& e, const engine::key_value_store& store) {
    if (!e.level_per_mode) return scene_levels(e);
    const std::vector<int> levels = mode_levels(e);
    const int mode = stored_mode(store);
    return mode >= 0 && static_cast<std::size_t>(mode) < levels.size() ? levels[static_cast<std::size_t>(mode)] : 0;
}

const scene_entry* find_scene(std::string_view name) {
    for (const auto& e : catalog)
        if (e.name == name) return &e;
    return nullptr;
}

const scene_entry* find_scene(int build_index) {
    for (const auto& e : catalog)
        if (e.build_index == build_index) return &e;
    return nullptr;
}

std::string level_key_in(const scene_entry& e, const engine::key_value_store& store) {
    if (!e.level_per_mode) return std::string(e.level_key);
    return std::to_string(stored_mode(store)) + std::string(e.level_key);
}

void store_menu_selection(const scene_entry& e, engine::key_value_store& store) {
    for (const menu_mode& m : menu_modes())
        if (m.scene == e.name) store.set_int(k::Mode_Select, m.card);
}

engine::scene_list build_list() {
    engine::scene_list list;
    for (const auto& e : catalog) {
        const auto build = e.build;
        const std::string name(e.name);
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
