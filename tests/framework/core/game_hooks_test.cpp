// The framework's table of game hooks: empty, each call does nothing or answers the framework's default; filled,
// each reaches the game; the statics reset empties it again.
#include <gtest/gtest.h>

#include <vector>

#include "engine/app/statics.h"
#include "framework/core/game_hooks.h"
#include "game_hooks_double.h"

namespace framework_tests {
namespace {

using namespace TarvikFPSRuntime;

class GameHooksTest : public ::testing::Test {
protected:
    GameHooksTest() { engine::statics::reset_all(); }
};

TEST_F(GameHooksTest, an_empty_table_does_nothing_and_answers_the_defaults) {
    EXPECT_FALSE(GameHook::ListensForEnemyFront());
    EXPECT_EQ(GameHook::LookSensitivity(), 70);
    GameHook::FlashPlayerHit();
    GameHook::FailLevel();
    GameHook::SetEnemyFront(true);
}

TEST_F(GameHooksTest, a_filled_table_reaches_the_game_for_each_call) {
    GameHooksDouble game;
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
