/*
 * Turns a stored level key into the level played, its handling preset and the next destination. A
 * manager asks for the level at creation, for the preset at its first frame, and steps the key
 * when the player moves on. The key may run past the levels played directly, so key and level can
 * differ; stepping works from the key.
 */
#include "shell/mission_keys.h"

#include <string>

#include "engine/app/log.h"
#include "engine/app/random.h"
#include "engine/store/active_store.h"
#include "services/shared_settings.h"
#include "shell/scene_names.h"
#include "shell/store_keys.h"

namespace mission_keys {

namespace {

constexpr int random_level_bound = 9; // the random level is drawn from 0..8
constexpr int last_preset_level = 19;

bool in(int level, std::initializer_list<int> set) {
    for (int s : set)
        if (s == level) return true;
    return false;
}

// Levels outside 0..19 give no preset. Inside, a level missing from the simulator list gives fun
// or, with fun_else false, no preset: motorbike level 2 yields nullopt where transport level 2
// yields fun.
std::optional<services::handling_preset> by_level(int level, std::initializer_list<int> simulator, bool fun_else) {
    if (level < 0 || level > last_preset_level) return std::nullopt;
    if (in(level, simulator)) return services::handling_preset::simulator;
    if (fun_else) return services::handling_preset::fun;
    return std::nullopt;
}

} // namespace

int transport_level_index(int stored_key, bool writes_log) {
    int level = stored_key;
    // A negative key is treated like one above 9: it would otherwise index the level arrays.
    if (stored_key > last_direct_level || stored_key < 0) {
        level = engine::random::range(0, random_level_bound);
        if (writes_log) engine::log::info("Random Number Generated is : " + std::to_string(level));
    }
    if (writes_log) engine::log::info("Level No=" + std::to_string(stored_key));
    return level;
}

std::optional<services::handling_preset> transport_preset(int level) {
    return by_level(level, {1, 3, 7, 10, 14, 16, 18, 19}, true);
}

std::optional<services::handling_preset> motorbike_preset(int level) {
    return by_level(level, {1, 3, 7, 10, 14, 16, 17, 18, 19}, false);
}

void apply_preset(std::optional<services::handling_preset> preset) {
    if (preset) services::shared_settings::set_preset(*preset);
}

next_step step_level_key(std::string_view key, bool wrap) {
    engine::key_value_store& store = engine::settings();
    int k = store.get_int(key, 0);
    engine::log::info("level no in function :" + std::to_string(k));
    // An out-of-range key is not written back, so key 99 leads to the menu on each later call too.
    if (k > last_next_key || k < 0) return {false, k, true};
    engine::log::info("level no in if conditions :" + std::to_string(k));
    k += 1;
    // Key 9 steps to 10 and wraps to 0. Without wrap it stays 10, and the menu is reached when 98
    // becomes 99.
    if (wrap && k > last_direct_level) k = 0;
    store.set_int(key, k);
    engine::log::info("Slected Level" + std::to_string(k));
    return {true, k, k > last_next_key};
}

std::string_view level_key_of(std::string_view scene) {
    struct row {
        std::string_view scene, key;
    };
    static constexpr row rows[] = {
        {scene_names::FormulaTransportCity, store_keys::formula},
        {scene_names::LimoTransportCity, store_keys::LimoTransport},
        {scene_names::MonsterTransportCity, store_keys::MonsterTransport},
        {scene_names::BikeTransportCity, store_keys::BikeTransfer},
        {scene_names::QuardBikeTransfer, store_keys::SelectedLevelIndex_QuardBike},
        {scene_names::ParkingMode, store_keys::CarParking},
        {scene_names::BikeParkingMode, store_keys::BikeParking},
    };
    // The returned view points at constants, so it outlives the call. A new mode scene needs a row
    // above or it gets the empty key.
    for (const row& r : rows)
        if (r.scene == scene) return r.key;
    return {};
}

} // namespace mission_keys
