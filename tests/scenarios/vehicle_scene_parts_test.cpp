// Pieces of the vehicle scenes their builders share: the parking map's grid of levels round the origin, and the
// click sound behind the quad-bike scene's buttons.
#include <gtest/gtest.h>

#include <string>

#include "content/data/parking_courses.h"
#include "content/parts/scene_objects.h"
#include "engine/audio/audio_source.h"
#include "shell/scene_names.h"
#include "shell/store_keys.h"
#include "support/scene_host.h"

namespace {

class parking_map : public ::testing::TestWithParam<std::string_view> {};

// Ten columns 100 m apart and a row per ten courses, the middle cell on the origin: the start markers spread
// evenly either side of it (x -450..450, z -200..200 for fifty courses).
TEST_P(parking_map, the_levels_start_on_a_grid_centred_on_the_origin) {
    support::scene_host host;
    ASSERT_TRUE(host.start(GetParam()));
    float sum_x = 0, sum_z = 0, min_z = 1e9f, max_z = -1e9f, min_x = 1e9f, max_x = -1e9f;
    const std::size_t courses = parking_kit::parking_courses.size();
    for (std::size_t l = 0; l < courses; ++l) {
        const engine::scene_object* marker = host.find(content::numbered("StartPosition", l));
        ASSERT_NE(marker, nullptr) << l;
        const engine::vec3 p = marker->transform().position();
        sum_x += p.x;
        sum_z += p.z;
        min_x = std::min(min_x, p.x), max_x = std::max(max_x, p.x);
        min_z = std::min(min_z, p.z), max_z = std::max(max_z, p.z);
    }
    EXPECT_NEAR(sum_x / static_cast<float>(courses), 0, 1e-3f);
    EXPECT_NEAR(sum_z / static_cast<float>(courses), 0, 1e-3f);
    EXPECT_FLOAT_EQ(min_x, -450);
    EXPECT_FLOAT_EQ(max_x, 450);
    EXPECT_FLOAT_EQ(min_z, -200);
    EXPECT_FLOAT_EQ(max_z, 200);
}

INSTANTIATE_TEST_SUITE_P(both_parking_scenes, parking_map,
                         ::testing::Values(scene_names::ParkingMode, scene_names::BikeParkingMode),
                         [](const auto& p) { return p.index == 0 ? std::string("car") : std::string("motorbike"); });

TEST(quad_scene_parts, a_button_press_plays_the_click_sound_once) {
    support::scene_host host;
    host.store().set_int(store_keys::SelectedLevelIndex_QuardBike, 0);
    ASSERT_TRUE(host.start(scene_names::QuardBikeTransfer));
    host.frame();
    const engine::scene_object* holder = host.find("audio");
    ASSERT_NE(holder, nullptr) << "the UI manager's click source";
    const engine::audio_source* click = holder->get_component<engine::audio_source>();
    ASSERT_NE(click, nullptr);
    EXPECT_EQ(click->play_count(), 0) << "silent until a button is pressed";
    ASSERT_TRUE(host.click("PauseButton"));
    EXPECT_EQ(click->play_count(), 1);
}

} // namespace
