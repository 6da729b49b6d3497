#pragma once
// The first-person play scene "GamePlay" on a host with an empty store and the analytics driver present (kept
// across loads, as the start-up scene leaves it): choose the mode, level and gun in the store, then play.
#include <algorithm>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "engine/core/world.h"
#include "missions/GameController.h"
#include "services/analytics_sdk.h"
#include "shell/FireBasseInit.h"
#include "shell/PlayerPrefsHandler.h"
#include "shell/UiManager.h"
#include "support/scene_host.h"

namespace fp_play {

class fixture : public ::testing::Test {
protected:
    fixture() {
        engine::scene_object& analytics = host.world().create_object("FireBaseInit");
        host.world().keep_across_loads(analytics);
        analytics.add_component<FireBasseInit>();
    }

    // Stores the mode and its level, then loads "GamePlay" and runs its first two frames (the level object
    // comes on in the first, its contents start in the second).
    void play(int mode, int level) {
        store_int(PlayerPrefsHandler::PP_CurrentMode, mode);
        store_int(std::to_string(mode) + PlayerPrefsHandler::PP_CurrentLevel, level);
        ASSERT_TRUE(host.start("GamePlay"));
        host.frame();
    }
    void store_int(const std::string& key, int value) { host.store().set_int(key, value); }
    int stored(const std::string& key, int fallback = 0) const { return host.store().get_int(key, fallback); }
    int mode_key(int mode, const std::string& base, int fallback) const {
        return stored(std::to_string(mode) + base, fallback);
    }

    GameController& game() { return *GameController::instance; }
    UiManager& ui() { return *UiManager::instance; }
    bool shown(std::string_view name) const { return host.shown(name); }
    bool sent(std::string_view event) const {
        const auto& e = services::analytics_sdk::current().events();
        return std::find(e.begin(), e.end(), event) != e.end();
    }
    int sent_with(std::string_view part) const {
        const auto& e = services::analytics_sdk::current().events();
        return static_cast<int>(
            std::count_if(e.begin(), e.end(), [&](const std::string& s) { return s.find(part) != std::string::npos; }));
    }
    engine::scene_object* level_object(int mode, int level) const {
        return GameController::instance->GameLevels[static_cast<std::size_t>(mode)]
            .GameLevels[static_cast<std::size_t>(level)]
            .get();
    }
    void seconds(double s) { host.seconds(s); }

    support::scene_host host{support::first_start::skipped};
};

} // namespace fp_play
