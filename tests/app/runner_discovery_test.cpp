// Finding one's way in the runner: the scene list, suggestions for a mistyped scene, levels out of range.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "app/game_run_fixture.h"
#include "app/scene_lookup.h"

namespace {

using support::game_run;

TEST(scene_list, every_scene_shows_its_build_index_and_its_levels) {
    std::ostringstream out;
    runner::print_scene_list(out);
    const std::string text = out.str();
    for (const char* row : {"    0  Splash                                  -\n",
                            "    4  GamePlay                                mode 0: 0..9, mode 1: 0..9, mode 2: 0..9, "
                            "mode 3: 0..9, mode 4: 0..9, mode 5: 0..9, mode 6: 0..9 (PP_CurrentMode as stored)\n",
                            "    5  Formula transport City Scene            0..9\n", // the ten levels the menu offers
                            "    9  GamePlayQuardBikeTransferMode Baked     0..9\n",
                            "   10  GamePlayParkingMode                     0..49\n",
                            "   11  GamePlayBikeParkingMode                 0..49\n",
                            "   12  AIRange                                 -\n"})
        EXPECT_NE(text.find(row), std::string::npos) << row << "in\n" << text;
    EXPECT_EQ(support::count(text, "\n"), 14); // the heading and thirteen scenes
}

TEST(scene_list, a_mistyped_scene_suggests_the_nearest_names) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"formula", "Formula transport City Scene"},   // part of a name, another case
        {"mainmenudunmoor", "MainMenuDunmoor"},        // the exact name first, then those containing it
        {"GamePlayParkingMod", "GamePlayParkingMode"}, // one letter short
        {"splsh", "Splash"},                           // a letter dropped
        {"Bike Transport City Scne", "Bike Transport City Scene"},
        {"mainmenu", "MainMenu"}, // the same name in another case before the longer names holding it
        {"gameplay", "GamePlay"},
    };
    for (const auto& [typed, nearest] : cases) {
        const auto near = runner::nearest_scenes(typed);
        ASSERT_FALSE(near.empty()) << typed;
        EXPECT_EQ(near.front(), nearest) << typed;
        EXPECT_LE(near.size(), 3u);
    }
    EXPECT_TRUE(runner::nearest_scenes("Volcano").empty());
    EXPECT_EQ(runner::unknown_scene_message("Volcano"), "unknown scene 'Volcano' (game --list shows every scene)");
    EXPECT_EQ(runner::unknown_scene_message("parkingmode"),
              "unknown scene 'parkingmode'; did you mean 'GamePlayParkingMode' or 'GamePlayBikeParkingMode'? "
              "(game --list shows every scene)");
}

TEST_F(game_run, an_unknown_scene_is_refused_with_suggestions) {
    runner::run_options o;
    o.scene = "formula transport";
    const auto r = run(o);
    EXPECT_EQ(r.status, runner::exit_bad_start);
    EXPECT_NE(r.err.find("did you mean 'Formula transport City Scene'"), std::string::npos) << r.err;
    EXPECT_EQ(r.out, "");
}

TEST_F(game_run, a_level_outside_the_scene_s_levels_is_refused_and_the_last_one_plays) {
    // Stored levels beyond 9 play a random level of the first nine: not a level of its own.
    auto o = support::level("Formula transport City Scene", 10);
    auto r = run(o);
    EXPECT_EQ(r.status, runner::exit_bad_start);
    EXPECT_NE(r.err.find("scene 'Formula transport City Scene' has levels 0 to 9; there is no level 10"),
              std::string::npos)
        << r.err;
    EXPECT_EQ(r.out, "");

    auto last = support::level("GamePlayParkingMode", 49);
    last.autoplay = false;
    last.seconds = 0.2;
    r = run(last);
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.out.find("\nCarParking=49\n"), std::string::npos) << r.out;
}

TEST_F(game_run, the_header_names_the_scene_level_and_store_and_the_dump_has_its_own_heading) {
    auto o = support::level("GamePlayParkingMode", 3);
    o.autoplay = false;
    o.seconds = 0.2;
    const auto r = run(o);
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(
        r.out.rfind("# GamePlayParkingMode, level 3, store " + (dir_ / "store.kv").string() + " (fresh), seed 1\n", 0),
        0u)
        << r.out;
    const auto heading = r.out.find("\n# store: ");
    ASSERT_NE(heading, std::string::npos) << r.out;
    EXPECT_LT(heading, r.out.find("\nCarParking=3\n"));
    EXPECT_NE(r.out.find("# end of store\n"), std::string::npos);
}

} // namespace
