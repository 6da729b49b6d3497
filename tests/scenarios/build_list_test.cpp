// The build list against the scenes the game loads: every name present once, the menu at index 1, and every scene
// opens by name and by index as the same scene.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "content/host/scene_catalog.h"
#include "support/scene_host.h"

namespace {

using support::scene_host;

// Every scene the game's code loads by name.
const std::vector<std::string_view> loaded_by_name = {
    "MainMenuDunmoor",
    "MainMenuDunmoor Orlan gifs",
    "MainMenu",
    "GamePlay",
    "Bike Transport City Scene",
    "Limo transport City Scene",
    "Monster Transport City Scene",
    "Formula transport City Scene",
    "GamePlayQuardBikeTransferMode Baked",
    "GamePlayParkingMode",
    "GamePlayBikeParkingMode",
};

TEST(build_list, holds_every_scene_loaded_by_name_once_with_the_menu_after_the_splash) {
    const engine::scene_list list = content::build_list();
    for (std::string_view name : loaded_by_name) EXPECT_NE(list.by_name(name), nullptr) << name;
    ASSERT_NE(list.by_index(1), nullptr);
    EXPECT_EQ(list.by_index(1)->name, "MainMenuDunmoor") << "both splashes go on to build index 1";
    ASSERT_NE(list.by_index(0), nullptr) << "the app starts at index 0";

    std::set<std::string> names;
    std::set<int> indices;
    for (const auto& e : list.entries()) {
        EXPECT_TRUE(names.insert(e.name).second) << "twice: " << e.name;
        EXPECT_TRUE(indices.insert(e.build_index).second) << "index twice: " << e.build_index;
    }
    // Indices run from 0 without gaps, as a build's do.
    EXPECT_EQ(*indices.begin(), 0);
    EXPECT_EQ(*indices.rbegin(), static_cast<int>(indices.size()) - 1);
    EXPECT_EQ(list.entries().size(), content::scene_catalog().size());
}

TEST(build_list, catalog_lookups_agree_with_the_list) {
    for (const content::scene_entry& e : content::scene_catalog()) {
        EXPECT_EQ(content::find_scene(e.name), &e) << e.name;
        EXPECT_EQ(content::find_scene(e.build_index), &e) << e.name;
    }
    EXPECT_EQ(content::find_scene("No such scene"), nullptr);
    EXPECT_EQ(content::find_scene(-1), nullptr);
    EXPECT_EQ(content::find_scene(static_cast<int>(content::scene_catalog().size())), nullptr);
}

// A restart reloads the active scene by its build index, so the index a scene opens under must lead back to it.
TEST(build_list, every_scene_opens_by_name_and_again_by_its_index) {
    for (const content::scene_entry& e : content::scene_catalog()) {
        scene_host h;
        ASSERT_TRUE(h.open(e.name)) << e.name;
        h.frames(2);
        EXPECT_EQ(h.scenes().active_name(), e.name);
        EXPECT_EQ(h.scenes().active_index(), e.build_index) << e.name;
        ASSERT_TRUE(h.open(h.scenes().active_index())) << e.name;
        h.frame();
        EXPECT_EQ(h.scenes().active_name(), e.name);
    }
}

} // namespace
