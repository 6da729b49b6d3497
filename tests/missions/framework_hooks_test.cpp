// The game's answers to the framework's hook table: the host fills it for the run and the run's end clears it;
// each answer reaches the game's singleton only while that singleton exists.
#include <gtest/gtest.h>

#include <limits>
#include <memory>

#include "engine/app/log.h"
#include "engine/app/statics.h"
#include "engine/core/world.h"
#include "engine/ui/sprite.h"
#include "engine/ui/ui_image.h"
#include "framework/characters/health/object_health.h"
#include "framework/core/game_hooks.h"
#include "missions/GameController.h"
#include "missions/PlayerHitEffect.h"
#include "missions/StaticVariable.h"
#include "missions/TimeUpScript.h"
#include "missions/game_statics.h"
#include "shell/PlayerPrefsHandler.h"
#include "shell/StartImagecontroller.h"
#include "shell/UiManager.h"
#include "support/scene_host.h"

namespace {

using TarvikFPSRuntime::GameHooks;
using TarvikFPSRuntime::Hooks;
using TarvikFPSRuntime::ObjectHealth;
namespace GameHook = TarvikFPSRuntime::GameHook;

// Names each hook of the table by hand. A hook added to GameHooks has to be added here and in
// empty(), or the tests pass without looking at it.
bool filled(const GameHooks& h) {
    return h.flashPlayerHit != nullptr && h.failLevel != nullptr && h.setEnemyFront != nullptr &&
           h.lookSensitivity != nullptr && h.crosshairSprite != nullptr && h.enemyInFront != nullptr &&
           h.cutSceneActive != nullptr && h.crosshairCovered != nullptr;
}
// Not the negation of filled(): a table with seven of its eight hooks set is neither, so a run's
// end that forgot one entry fails here.
bool empty(const GameHooks& h) {
    return h.flashPlayerHit == nullptr && h.failLevel == nullptr && h.setEnemyFront == nullptr &&
           h.lookSensitivity == nullptr && h.crosshairSprite == nullptr && h.enemyInFront == nullptr &&
           h.cutSceneActive == nullptr && h.crosshairCovered == nullptr;
}

// The host sits behind a pointer so that a test can close it, drop it and start a second run
// inside one test body.
struct framework_hooks : ::testing::Test {
    // The first-person UI manager with its hit flash on a HUD image, hidden until a hit.
    UiManager& ui() {
        engine::world& w = host->world();
        auto& manager = w.create_object("UiManager").add_component<UiManager>();
        engine::scene_object& image = w.create_object("PlayerhitEffect");
        // Alpha starts at 0, so an alpha of 1 read later can come only from a hit.
        image.add_component<engine::ui_image>().set_color({1, 0, 0, 0});
        flash = &image.add_component<PlayerHitEffect>();
        manager.PlayerhitEffect = *flash;
        return manager;
    }
    // Leaves the component's full health at its default; the tests below kill it with 100 points
    // in all.
    ObjectHealth& health() { return host->world().create_object("Hunter").add_component<ObjectHealth>(); }
    // Call ui() first: flash is null until then, and it is not usable once a test has destroyed
    // the effect.
    float flash_alpha() const { return flash->CurrerntImage->color().a; }

    std::unique_ptr<support::scene_host> host = std::make_unique<support::scene_host>(support::first_start::skipped);
    PlayerHitEffect* flash = nullptr;
};

TEST_F(framework_hooks, the_host_fills_the_table_for_its_run_and_the_run_s_end_clears_it) {
    EXPECT_TRUE(filled(Hooks()));
    // Closing ends the run while the host object still lives, so the next check sees the work of
    // the run's end and not of the destructor.
    host->close();
    EXPECT_TRUE(empty(Hooks())) << "cleared with the other statics";
    // With an empty table the call still answers, so callers need no check of their own before
    // asking.
    EXPECT_EQ(GameHook::LookSensitivity(), GameHook::DefaultLookSensitivity);
    // The old host goes before the new one is built. Assigning the new one directly would
    // construct it while the first still existed, and the first one's destruction would follow the
    // second one's start.
    host.reset();
    host = std::make_unique<support::scene_host>(support::first_start::skipped);
    EXPECT_TRUE(filled(Hooks())) << "a second run fills it again";
}

TEST_F(framework_hooks, a_stored_look_sensitivity_outside_the_slider_s_range_is_fitted_once_and_stored) {
    struct row {
        float stored, used;
    };
    constexpr float inf = std::numeric_limits<float>::infinity();
    // Too small becomes 10 and too large becomes 150, infinities included. NaN compares false with
    // everything and has no nearer end, so it gets the default of 70.
    for (const row r : {row{std::numeric_limits<float>::quiet_NaN(), 70}, row{inf, 150}, row{-inf, 10}, row{-70, 10},
                        row{1e38f, 150}, row{9.5f, 10}, row{150.5f, 150}}) {
        host->store().set_float(PlayerPrefsHandler::PP_Sensitiivty, r.stored);
        // Opened after the store is written and anew for each row, so it holds just the lines of
        // the two reads below.
        engine::log_capture log;
        EXPECT_EQ(GameHook::LookSensitivity(), r.used) << r.stored;
        // The fallback of 0 matches no expected value, so a key that was never written back would
        // fail here.
        EXPECT_EQ(host->store().get_float(PlayerPrefsHandler::PP_Sensitiivty, 0), r.used) << r.stored;
        // The second read finds the fitted value in the store, in range by now, and so adds no
        // second log line.
        EXPECT_EQ(GameHook::LookSensitivity(), r.used) << r.stored;
        EXPECT_EQ(log.lines().size(), 1u) << r.stored << ": one line, at the first read";
    }
    // Both ends belong to the range: exactly 10 and exactly 150 pass untouched and unlogged.
    for (const float kept : {10.0f, 150.0f, 85.5f}) {
        host->store().set_float(PlayerPrefsHandler::PP_Sensitiivty, kept);
        engine::log_capture log;
        EXPECT_EQ(GameHook::LookSensitivity(), kept);
        EXPECT_TRUE(log.lines().empty()) << kept;
    }
}

TEST_F(framework_hooks, damage_flashes_the_hud_and_a_death_fails_the_level_three_seconds_later) {
    UiManager& manager = ui();
    host->frame();
    ObjectHealth& h = health();
    h.TakeDamage(40);
    EXPECT_EQ(flash_alpha(), 1) << "the flash restarts at full";
    EXPECT_FALSE(manager.level_ended());
    // 40 and 60 make 100, which is the death. The checks then straddle the three seconds: 2.9 is
    // still too early, 2.9 + 0.2 = 3.1 is past it.
    h.TakeDamage(60);
    host->seconds(2.9);
    EXPECT_FALSE(manager.level_ended());
    host->seconds(0.2);
    EXPECT_TRUE(manager.level_ended());
}

TEST_F(framework_hooks, a_death_after_a_success_changes_nothing) {
    UiManager& manager = ui();
    host->frame();
    manager.SuccessPannel();
    health().TakeDamage(100);
    // Half a second beyond the delay between a death and its failed level, so a late failure would
    // have had its chance to act.
    host->seconds(3.5);
    EXPECT_TRUE(manager.level_ended());
    EXPECT_EQ(host->time_scale(), 0) << "the success panel's stop stands";
}

TEST_F(framework_hooks, without_a_ui_manager_death_and_damage_reach_no_game) {
    ObjectHealth& h = health();
    int deaths = 0;
    // The object's own listeners do not depend on the hooks: the death is still announced once
    // when no UI manager answers.
    h.AddOnDeadCallback([&] { ++deaths; });
    h.TakeDamage(100);
    // Longer than the three seconds a failure takes, so the time scale is read after the moment it
    // could have changed.
    host->seconds(4);
    EXPECT_EQ(deaths, 1);
    EXPECT_EQ(UiManager::instance.get(), nullptr);
    EXPECT_EQ(host->time_scale(), 1) << "no fail panel stopped the game";
}

TEST_F(framework_hooks, the_enemy_in_front_reaches_the_level_controller_only_while_it_exists) {
    GameHook::SetEnemyFront(true); // no level controller: nothing to tell, nothing breaks
    GameController& game = host->world().create_object("GameController").add_component<GameController>();
    // The true sent before the controller existed was dropped, not kept for the next one.
    EXPECT_FALSE(game.EnemyFront);
    GameHook::SetEnemyFront(true);
    EXPECT_TRUE(game.EnemyFront);
    GameHook::SetEnemyFront(false);
    EXPECT_FALSE(game.EnemyFront);
}

TEST_F(framework_hooks, the_look_sensitivity_is_the_stored_one_or_its_default) {
    EXPECT_EQ(GameHook::LookSensitivity(), 70);
    // 33.5 lies between 10 and 150, so it comes back unfitted; a float holds it exactly, so
    // comparing for equality is sound.
    host->store().set_float(PlayerPrefsHandler::PP_Sensitiivty, 33.5f);
    EXPECT_EQ(GameHook::LookSensitivity(), 33.5f);
}

TEST_F(framework_hooks, the_flash_goes_to_the_ui_manager_s_hit_effect_while_it_lives) {
    UiManager& manager = ui();
    host->frame();
    GameHook::FlashPlayerHit();
    EXPECT_EQ(flash_alpha(), 1);
    // The image is a component of its own and outlives the effect. The reference is taken now
    // because flash cannot be followed after the destroy.
    engine::ui_image& image = *flash->CurrerntImage;
    // A quarter is neither the hidden 0 nor the full 1, so a flash that still got through would
    // show.
    image.set_color({1, 0, 0, 0.25f});
    host->world().destroy(*flash);
    // No frame or flush lies between the destroy and this call: the effect has to count as gone at
    // once.
    GameHook::FlashPlayerHit();
    EXPECT_EQ(image.color().a, 0.25f) << "a destroyed flash takes no hit";
    EXPECT_EQ(manager.PlayerhitEffect.get(), nullptr);
}

TEST_F(framework_hooks, the_game_s_counters_are_back_at_zero_after_the_statics_reset) {
    game_statics::register_resets();
    // Both counters are static and outlast a scene, so without the reset a second run would start
    // from the first one's values.
    StaticVariable::count = 3;
    StartImagecontroller::firstcount = 2;
    engine::statics::reset_all();
    EXPECT_EQ(StaticVariable::count, 0);
    EXPECT_EQ(StartImagecontroller::firstcount, 0);
}

TEST_F(framework_hooks, the_crosshair_s_sprites_come_from_the_ui_manager_while_it_exists_and_only_those_set) {
    using TarvikFPSRuntime::CrosshairSprite;
    EXPECT_EQ(GameHook::GetCrosshairSprite(CrosshairSprite::Default), nullptr) << "no UI manager";
    UiManager& manager = ui();
    manager.DefaultSprite = engine::make_sprite("Bars");
    manager.CenterDot = engine::make_sprite("Dot");
    // Compares addresses, not names: the hook hands out the very sprite the manager holds, not a
    // copy of it.
    EXPECT_EQ(GameHook::GetCrosshairSprite(CrosshairSprite::Default), manager.DefaultSprite.get());
    EXPECT_EQ(GameHook::GetCrosshairSprite(CrosshairSprite::CenterDot), manager.CenterDot.get());
    EXPECT_EQ(GameHook::GetCrosshairSprite(CrosshairSprite::Target), nullptr) << "left unset";
}

TEST_F(framework_hooks, the_crosshair_is_covered_by_the_pause_end_objective_and_ads_panels_only_while_shown) {
    EXPECT_FALSE(GameHook::CrosshairCovered()) << "no UI manager";
    UiManager& manager = ui();
    engine::world& w = host->world();
    // Pointers to the manager's own handles, so the loop below fills the members themselves.
    engine::handle<engine::scene_object>* panels[] = {&manager.Mode_01_Pause_Menu, &manager.Level_Complete_Pannel,
                                                      &manager.Level_Failed_Pannel, &manager.ObjectivePannel,
                                                      &manager.AdsPanel};
    // A common parent lets the test hide a panel whose own switch is still on.
    engine::scene_object& canvas = w.create_object("Canvas");
    for (auto* panel : panels) {
        engine::scene_object& o = w.create_object("Panel", &canvas);
        o.set_active(false);
        *panel = o;
    }
    EXPECT_FALSE(GameHook::CrosshairCovered());
    // One panel at a time, so each has to cover the crosshair by itself.
    for (auto* panel : panels) {
        (*panel)->set_active(true);
        EXPECT_TRUE(GameHook::CrosshairCovered());
        canvas.set_active(false);
        EXPECT_FALSE(GameHook::CrosshairCovered()) << "shown means active in the hierarchy";
        // Back on before the next panel, which would otherwise be hidden by its parent and never
        // count as shown.
        canvas.set_active(true);
        (*panel)->set_active(false);
    }
}

TEST_F(framework_hooks, the_enemy_flag_and_the_cut_scene_are_the_level_s_while_they_exist) {
    EXPECT_FALSE(GameHook::EnemyInFront());
    EXPECT_FALSE(GameHook::CutSceneActive());
    auto& game = host->world().create_object("GameController").add_component<GameController>();
    GameHook::SetEnemyFront(true);
    EXPECT_TRUE(game.EnemyFront);
    EXPECT_TRUE(GameHook::EnemyInFront());
    // Written to the field and not through the hook: the answer is read from the controller at
    // each call, not remembered from the last SetEnemyFront.
    game.EnemyFront = false;
    EXPECT_FALSE(GameHook::EnemyInFront());
    auto& countdown = host->world().create_object("Countdown").add_component<TimeUpScript>();
    // No frame is stepped after the flag changes, so the hook has to read it live from the
    // countdown.
    countdown.CutSceneActive = true;
    EXPECT_TRUE(GameHook::CutSceneActive());
    countdown.CutSceneActive = false;
    EXPECT_FALSE(GameHook::CutSceneActive());
}

} // namespace
