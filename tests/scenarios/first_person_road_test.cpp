// From the splash by clicks into the first-person game: a desert hunt bought with coins earned by videos plays
// the beast's levels on the desert's ground and under its sky, with the desert's events and keys; a hunt won one
// second before its limit shows the success panel and pays.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>

#include "engine/render/material.h"
#include "engine/render/render_settings.h"
#include "engine/render/renderer.h"
#include "missions/GameController.h"
#include "missions/TimeUpScript.h"
#include "services/analytics_sdk.h"
#include "services/consent_sdk.h"
#include "shell/PlayerPrefsHandler.h"
#include "shell/scene_names.h"
#include "support/scene_host.h"

namespace {

using support::scene_host;

struct first_person_road : ::testing::Test {
    // Clicks the button, then lets half a second pass, as a player would.
    void tap(std::string_view button) {
        ASSERT_TRUE(host.click(button)) << button;
        host.seconds(0.5);
    }
    // From an empty store through the privacy notice and the vehicle menu into the first-person menu.
    void reach_first_person_menu() {
        host.open(0);
        ASSERT_TRUE(host.run_until([] { return services::consent_sdk::current().form_showing(); }, 1));
        services::consent_sdk::current().answer(services::consent_answer::accept);
        tap("AgreeButton");
        ASSERT_TRUE(host.run_until([&] { return host.in_scene(scene_names::MainMenuDunmoor); }, 12));
        host.frame();
        tap("FirstPersonGameButton");
        ASSERT_TRUE(host.run_until([&] { return host.shown("EndTutorialButton"); }, 5));
        tap("EndTutorialButton");
    }
    // Through the play road into "GamePlay" with the environment's button (the picker already shown or not).
    void hunt(std::string_view environment_button, std::string_view level_button) {
        if (!host.shown("Modes_Pannel")) tap("PlayButton");
        tap(environment_button);
        tap(level_button);
        tap("GunPlayButton");
        ASSERT_TRUE(host.run_until([&] { return host.in_scene(scene_names::GamePlay); }, 5));
        host.frames(2);
    }
    bool sent(std::string_view event) const {
        const auto& e = services::analytics_sdk::current().events();
        return std::find(e.begin(), e.end(), event) != e.end();
    }

    scene_host host;
};

TEST_F(first_person_road, a_desert_hunt_bought_with_coins_plays_on_the_desert_s_ground_and_sky) {
    reach_first_person_menu();
    for (int video = 0; video < 4; ++video) { // 300 coins each
        tap("FreeCoinsOfferButton");
        tap("WatchAdButton");
        host.seconds(2); // the offer's trigger goes
    }
    ASSERT_EQ(PlayerPrefsHandler::Coins(), 1200);
    tap("PlayButton");
    tap("BuyBeastDesertButton");
    EXPECT_EQ(PlayerPrefsHandler::Coins(), 200);
    EXPECT_TRUE(sent("Beast_Desert_Coins"));
    hunt("BeastDesertButton", "BeastLevel_0");

    EXPECT_EQ(host.stored(PlayerPrefsHandler::PP_CurrentMode, -1), 1) << "the beast desert";
    EXPECT_TRUE(sent("Beast_Desert_Clicked"));
    EXPECT_FALSE(sent("Beast_Foreset_Clicked"));
    GameController& game = *GameController::instance;
    EXPECT_EQ(game.GroundMesh->shared_material()->name(), "Desert Sand");
    EXPECT_EQ(engine::render_settings::skybox()->name(), "Desert Sky");
    EXPECT_TRUE(host.find("BeastLevel_0")->active_self()) << "the beast's first level";
    EXPECT_TRUE(sent("Beast_Lvl_1_Started"));
    EXPECT_EQ(host.stored("1PP_CurrentLevel", -1), 0) << "the desert's own level key";
    EXPECT_FALSE(host.store().has_key("0PP_CurrentLevel")) << "the forest's is left alone";
}

TEST_F(first_person_road, a_hunt_won_one_second_before_its_limit_shows_the_success_panel_and_pays) {
    reach_first_person_menu();
    hunt("BeastForestButton", "BeastLevel_0");
    GameController& game = *GameController::instance;
    host.autoplay();
    ASSERT_TRUE(host.run_until([&] { return game.TotalKills > 0 && game.CurrentKills >= game.TotalKills; }, 140));
    TimeUpScript::instance->Current_Time_To_Complete_Level = 1; // the kill came a second before the limit
    bool timed_up = false;
    const bool won = host.run_until(
        [&] {
            timed_up = timed_up || host.shown("Level_Failed_Pannel") || host.shown("TimeUpPanel");
            return host.shown("Level_Complete_Pannel");
        },
        4);
    EXPECT_TRUE(won);
    EXPECT_FALSE(timed_up);
    host.frame();
    EXPECT_GE(PlayerPrefsHandler::Coins(), 250) << "the level's payment";
    EXPECT_TRUE(sent("Beast_Lvl_1_Won"));
}

} // namespace
