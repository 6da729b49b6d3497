// The designers' tables reach every reader from one row: the gun picker's prices and stat bars come from the guns'
// tuning, each hunting level's herd and HUD image from its named animal, the player templates from the picker's
// guns, and the parking levels of the menu and the catalog from the courses.
#include <gtest/gtest.h>

#include <string>

#include "content/data/animals.h"
#include "content/data/guns.h"
#include "content/data/hunts.h"
#include "content/data/parking_courses.h"
#include "content/host/scene_catalog.h"
#include "content/parts/hunt_herds.h"
#include "content/parts/scene_objects.h"
#include "framework/weapons/inventory/weapon_identifier.h"
#include "missions/EnemyScript.h"
#include "missions/GameController.h"
#include "missions/LevelManager.h"
#include "services/daily_rewards.h"
#include "shell/GunSelection.h"
#include "shell/IntegrationDailyRewards.h"
#include "shell/PlayerPrefsHandler.h"
#include "shell/SliderMenu.h"
#include "shell/UiManager.h"
#include "shell/scene_names.h"
#include "support/scene_host.h"

namespace {

// Checks that values copied from the content tables into menus, play scenes and the scene catalog
// still agree with the rows they come from. Each test starts the scene that shows a table, finds
// the component holding the copy and compares it entry by entry with the source row, or with the
// bars written out below. Settings are stored before the scene starts, because the scene is set up
// from them. Sizes are asserted before lists are indexed in parallel, so a missing row ends the
// test instead of reading past the end.
struct bars_case {
    const char* gun;
    int price;
    float damage, range, fire_rate;
};

// Each bar on a square-root scale against the picker's best, in tenths: the shotgun's eight pellets (96) nearly
// match the sniper's shot (100); the rifle's 8.3 shots a second fill the fire-rate bar, the sniper's 0.83 still
// show three tenths of it.
constexpr bars_case expected_bars[] = {
    {"Rifle", 0, 0.5f, 0.6f, 1.0f},
    {"Shotgun", 1500, 1.0f, 0.3f, 0.4f},
    {"Sniper", 3000, 1.0f, 1.0f, 0.3f},
};

TEST(content_tables, the_gun_picker_shows_each_guns_price_and_bars_from_its_tuning) {
    support::scene_host host;
    // Marks the tutorial as done before the menu starts, so that the menu comes up as it does for
    // a returning player.
    host.store().set_int(PlayerPrefsHandler::PP_Tutorial, 1);
    ASSERT_TRUE(host.start(scene_names::MainMenu));
    const GunSelection* picker = host.find("GunSelectionPanel")->get_component<GunSelection>();
    // The item, price and bar lists are read with one index below, in the order of expected_bars,
    // so reordering the picker's guns means reordering that table as well.
    ASSERT_EQ(picker->GunsItems.size(), std::size(expected_bars)) << "every gun but the sidearm";
    for (std::size_t i = 0; i < std::size(expected_bars); ++i) {
        const bars_case& c = expected_bars[i];
        SCOPED_TRACE(c.gun);
        EXPECT_EQ(picker->GunsItems[i]->name(), std::string("Gun_") + c.gun);
        EXPECT_EQ(picker->prices[i], c.price);
        // The bars are already rounded to tenths: the shotgun's damage is sqrt(96 / 100) = 0.98,
        // shown as 1.0, and the sniper's fire rate is sqrt(0.83 / 8.3) = 0.32, shown as 0.3.
        EXPECT_FLOAT_EQ(picker->FIllAmounts01[i], c.damage);
        EXPECT_FLOAT_EQ(picker->FIllAmounts02[i], c.range);
        EXPECT_FLOAT_EQ(picker->FIllAmounts03[i], c.fire_rate);
    }
    EXPECT_EQ(host.find("Gun_Pistol"), nullptr) << "the sidearm is not for sale";
}

// Shared by the tests that read the play scene; a new host and a new start for each of them.
struct play_scene_tables : ::testing::Test {
    // The host member is built before this body runs, although it is declared below. The start is
    // checked with EXPECT_TRUE because ASSERT_ macros cannot be used in a constructor.
    play_scene_tables() {
        host.store().set_int(PlayerPrefsHandler::PP_CurrentMode, content::jungle_mode);
        EXPECT_TRUE(host.start(scene_names::GamePlay));
    }
    support::scene_host host;
};

TEST_F(play_scene_tables, the_player_templates_follow_the_pickers_guns_each_with_the_sidearm) {
    const GameController& game = *GameController::instance;
    // Template i must belong to picker gun i, so the two lists have to match in length as well as
    // in order.
    ASSERT_EQ(game.Playerprefabs.size(), content::picker_guns.size());
    for (std::size_t i = 0; i < content::picker_guns.size(); ++i) {
        const engine::scene_object& player = *game.Playerprefabs[i];
        const std::string gun(content::picker_guns[i]->name);
        EXPECT_EQ(player.name(), "Player_" + gun);
        std::vector<std::string> carried;
        // Collects the names in the order the components are found, which the two checks below
        // depend on.
        for (const auto* id : player.get_components_in_children<TarvikFPSRuntime::WeaponIdentifier>(true))
            carried.push_back(id->object().name());
        // At least two, so that the entries read below exist; a template may carry more.
        ASSERT_GE(carried.size(), 2u);
        EXPECT_EQ(carried[0], gun) << "the template's own gun comes first in its rack";
        EXPECT_EQ(carried[1], content::sidearm.name) << "then the sidearm";
    }
}

TEST_F(play_scene_tables, every_hunting_level_hunts_its_named_animal_and_shows_its_image) {
    const UiManager& ui = *UiManager::instance;
    // One image per animal, because the animal's number indexes both lists.
    ASSERT_EQ(ui.ImagesSet.size(), content::animals.size());
    int jungle_deer = 0;
    // The scene was started in the jungle mode, yet the level roots of the other modes have to be
    // in it too, as the loop looks for each of them.
    for (const content::first_person_mode& mode : content::first_person_modes) {
        for (std::size_t l = 0; l < mode.hunt.size(); ++l) {
            const content::hunt_level& row = mode.hunt[l];
            const std::string level = content::numbered(std::string(mode.name) + "Level", l);
            SCOPED_TRACE(level);
            engine::scene_object* root = host.find(level);
            ASSERT_NE(root, nullptr);
            // One number ties three places together: the level manager's index, the HUD image and
            // the row in the animals table.
            const int number = content::animal_number(row.animal);
            EXPECT_EQ(root->get_component<LevelManager>()->IndexAnimal, number);
            EXPECT_EQ(ui.ImagesSet[static_cast<std::size_t>(number)]->name(), "AnimalImage_" + std::string(row.animal));
            const auto herd = root->get_components_in_children<EnemyScript>(true);
            // Birds count in the row's herd but carry no EnemyScript, so they are taken off: a
            // herd of six with two birds would need four.
            EXPECT_EQ(static_cast<int>(herd.size()), row.herd - content::birds_in(row));
            for (const EnemyScript* e : herd) {
                // rfind with position 0 can match only at the very start, so this is a test for
                // the prefix.
                EXPECT_EQ(e->object().name().rfind(level + "_" + std::string(row.animal) + "_", 0), 0u)
                    << e->object().name();
                EXPECT_EQ(e->maxHealth, content::animals[static_cast<std::size_t>(number)].health);
                if (mode.name == "Jungle" && row.animal == "Deer") ++jungle_deer;
            }
        }
    }
    // The checks above compare the scene with its own rows and would still pass if a row named the
    // wrong animal; this one pins down what the jungle hunts.
    EXPECT_GT(jungle_deer, 0) << "the jungle's first level hunts deer, not the beast hunt's lions";
}

TEST(content_tables, the_parking_modes_offer_a_level_per_course_in_the_menu_and_the_catalog) {
    const int courses = static_cast<int>(parking_kit::parking_courses.size());
    for (std::string_view scene : {scene_names::ParkingMode, scene_names::BikeParkingMode}) {
        const content::scene_entry* e = content::find_scene(scene);
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(content::scene_levels(*e), courses) << scene;
    }
    // Level count and number of level roots differ here, so the catalog must not count roots.
    EXPECT_EQ(content::scene_levels(*content::find_scene(scene_names::FormulaTransportCity)), 10)
        << "a transport mode plays its ten winnable levels, not its twenty level roots";

    // The catalog checks above need no scene; the host is made here for the menu half.
    support::scene_host host;
    ASSERT_TRUE(host.start(scene_names::MainMenuDunmoor));
    for (const char* mode : {"CarParking", "BikeParking"}) {
        const SliderMenu* carousel = host.find(std::string("LevelPanel_") + mode)->get_component<SliderMenu>();
        EXPECT_EQ(static_cast<int>(carousel->Slides.size()), courses) << mode;
    }
}

TEST(content_tables, the_vehicle_menus_calendar_has_a_row_for_every_day_the_game_pays_the_last_one_included) {
    support::scene_host host;
    ASSERT_TRUE(host.start(scene_names::MainMenuDunmoor));
    const auto* calendar = host.world().find_object_of_type<services::DailyRewards>(true);
    ASSERT_NE(calendar, nullptr);
    const auto& pays = IntegrationDailyRewards::day_coins;
    // Guards the two back() calls below as well: with equal sizes they mean the same day.
    ASSERT_EQ(calendar->All_Daily_rewards.size(), pays.size());
    const auto& last = calendar->All_Daily_rewards.back();
    // Days are named from 1, so the last name carries the count itself: seven payouts would end on
    // "Day 7".
    EXPECT_EQ(last.Daily_Reward_Name, "Day " + std::to_string(pays.size()));
    EXPECT_EQ(last.Daily_Reward_Amount, pays.back());
}

} // namespace
