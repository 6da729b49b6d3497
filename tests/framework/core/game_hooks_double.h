#pragma once
// A stand-in game for framework tests: fills the framework's hook table with functions that count what the
// framework asks and answer a look sensitivity of its own (42, not the framework's default of 70, so a test tells
// the game's answer from the default). One at a time; it clears the table when it goes.
#include <vector>

#include "framework/core/game_hooks.h"

namespace framework_tests {

class GameHooksDouble {
public:
    static constexpr float Sensitivity = 42.0f;

    GameHooksDouble() {
        current = this;
        TarvikFPSRuntime::GameHooks& hooks = TarvikFPSRuntime::Hooks();
        hooks.flashPlayerHit = [] { ++current->flashes; };
        hooks.failLevel = [] { ++current->fails; };
        hooks.setEnemyFront = [](bool front) { current->enemyFront.push_back(front); };
        hooks.lookSensitivity = [] { return Sensitivity; };
    }
    ~GameHooksDouble() {
        TarvikFPSRuntime::ClearGameHooks();
        current = nullptr;
    }
    GameHooksDouble(const GameHooksDouble&) = delete;
    GameHooksDouble& operator=(const GameHooksDouble&) = delete;

    int flashes = 0;
    int fails = 0;
    std::vector<bool> enemyFront; // every frame's report, in order

private:
    static inline GameHooksDouble* current = nullptr;
};

} // namespace framework_tests
