// The framework's table of game hooks: empty, each call does nothing or answers the framework's default; filled,
// each reaches the game; the statics reset empties it again.
#include <gtest/gtest.h>

#include <vector>

#include "engine/app/statics.h"
#include "engine/ui/sprite.h"
#include "framework/core/game_hooks.h"
#include "game_hooks_double.h"

namespace framework_tests {
namespace {

using namespace TarvikFPSRuntime;

class GameHooksTest : public ::testing::Test {
protected:
    // Each test starts with an empty hook table, whatever an earlier test left in the statics.
    GameHooksTest() { engine::statics::reset_all(); }
};

TEST_F(GameHooksTest, an_empty_table_does_nothing_and_answers_the_defaults) {
    EXPECT_FALSE(GameHook::ListensForEnemyFront());
    EXPECT_EQ(GameHook::LookSensitivity(), 70);
    // These three calls return nothing to compare; the test passes if they come back without a
    // hook to call.
    GameHook::FlashPlayerHit();
    GameHook::FailLevel();
    GameHook::SetEnemyFront(true);
    EXPECT_EQ(GameHook::GetCrosshairSprite(CrosshairSprite::Default), nullptr);
    EXPECT_FALSE(GameHook::EnemyInFront());
    EXPECT_FALSE(GameHook::CutSceneActive());
    EXPECT_FALSE(GameHook::CrosshairCovered());
}

TEST_F(GameHooksTest, the_crosshair_s_questions_reach_the_game_when_it_answers) {
    // Static, so that the lambda below can return its address without capturing anything.
    static const engine::sprite bars("Bars");
    GameHooks& hooks = Hooks();
    hooks.crosshairSprite = [](CrosshairSprite which) -> const engine::sprite* {
        // Answers for Target only, which shows that the requested kind is passed on and that a
        // null answer from the game comes back as null.
        return which == CrosshairSprite::Target ? &bars : nullptr;
    };
    hooks.enemyInFront = [] { return true; };
    hooks.cutSceneActive = [] { return true; };
    hooks.crosshairCovered = [] { return true; };
    EXPECT_EQ(GameHook::GetCrosshairSprite(CrosshairSprite::Target), &bars);
    EXPECT_EQ(GameHook::GetCrosshairSprite(CrosshairSprite::Default), nullptr);
    EXPECT_TRUE(GameHook::EnemyInFront());
    EXPECT_TRUE(GameHook::CutSceneActive());
    EXPECT_TRUE(GameHook::CrosshairCovered());
    // No GameHooksDouble is used here, so nothing else would clear the lambdas from the shared
    // table when the test ends.
    ClearGameHooks();
}

TEST_F(GameHooksTest, a_filled_table_reaches_the_game_for_each_call) {
    GameHooksDouble game;
    // True because the double fills setEnemyFront; the table answers this question from the
    // presence of a hook, without calling it.
    EXPECT_TRUE(GameHook::ListensForEnemyFront());
    EXPECT_EQ(GameHook::LookSensitivity(), GameHooksDouble::Sensitivity);
    GameHook::FlashPlayerHit();
    GameHook::FlashPlayerHit();
    GameHook::FailLevel();
    GameHook::SetEnemyFront(true);
    GameHook::SetEnemyFront(false);
    EXPECT_EQ(game.flashes, 2);
    EXPECT_EQ(game.fails, 1);
    EXPECT_EQ(game.enemyFront, (std::vector<bool>{true, false}));
}

// The double is still alive after the reset, but the table no longer leads to it, so its counters
// stay at 0 and the sensitivity falls back to the default. Its destructor then clears a table that
// is already empty.
TEST_F(GameHooksTest, the_statics_reset_empties_the_table) {
    GameHooksDouble game;
    engine::statics::reset_all();
    EXPECT_FALSE(GameHook::ListensForEnemyFront());
    EXPECT_EQ(GameHook::LookSensitivity(), GameHook::DefaultLookSensitivity);
    GameHook::FlashPlayerHit();
    GameHook::FailLevel();
    EXPECT_EQ(game.flashes, 0);
    EXPECT_EQ(game.fails, 0);
}

} // namespace
} // namespace framework_tests
