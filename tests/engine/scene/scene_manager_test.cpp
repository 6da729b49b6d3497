#include <gtest/gtest.h>

#include "engine/app/log.h"
#include "engine/core/world.h"
#include "engine/scene/scene_manager.h"

namespace {

using engine::scene_list;
using engine::scene_manager;
using engine::world;

scene_list two_scenes() {
    scene_list s;
    s.add("Menu", 0, [](world& w) { w.create_object("menu root"); });
    s.add("Level", 1, [](world& w) {
        auto& root = w.create_object("level root");
        w.create_object("car", &root);
    });
    return s;
}

TEST(scene_loading, load_replaces_the_scene_at_the_end_of_the_frame_and_keeps_kept_objects) {
    world w;
    scene_manager scenes(w, two_scenes());
    ASSERT_TRUE(scenes.load_now("Menu"));
    auto& kept = w.create_object("audio");
    w.keep_across_loads(kept);
    engine::handle<engine::scene_object> menu = w.find("menu root");
    ASSERT_TRUE(menu);

    ASSERT_TRUE(scenes.load(1));
    EXPECT_TRUE(menu) << "switch waits for the end of the frame";
    w.step(0.02f);
    EXPECT_FALSE(menu);
    EXPECT_NE(w.find("car"), nullptr);
    EXPECT_NE(w.find("audio"), nullptr);
    EXPECT_EQ(scenes.active_name(), "Level");
    EXPECT_EQ(scenes.active_index(), 1);
}

TEST(scene_loading, unknown_scene_logs_and_loads_nothing) {
    world w;
    scene_manager scenes(w, two_scenes());
    scenes.load_now("Menu");
    engine::log_capture cap;
    EXPECT_FALSE(scenes.load("Nowhere"));
    EXPECT_FALSE(scenes.load(7));
    EXPECT_EQ(scenes.load_async("Nowhere"), nullptr);
    w.step(0.02f);
    EXPECT_EQ(scenes.active_name(), "Menu");
    EXPECT_TRUE(cap.contains(engine::log_level::error, "'Nowhere' is not in the build list"));
    EXPECT_TRUE(cap.contains(engine::log_level::error, "index 7 is not in the build list"));
}

TEST(scene_loading, background_load_holds_at_point_nine_until_activation_is_allowed) {
    world w;
    scene_manager scenes(w, two_scenes());
    scenes.load_now("Menu");
    auto job = scenes.load_async("Level");
    ASSERT_NE(job, nullptr);
    job->set_allow_activation(false);
    for (int i = 0; i < 30; ++i) w.step(0.02f);
    EXPECT_FLOAT_EQ(job->progress(), 0.9f);
    EXPECT_FALSE(job->is_done());
    EXPECT_EQ(scenes.active_name(), "Menu");
    job->set_allow_activation(true);
    w.step(0.02f);
    EXPECT_TRUE(job->is_done());
    EXPECT_FLOAT_EQ(job->progress(), 1.0f);
    EXPECT_EQ(scenes.active_name(), "Level");
}

} // namespace
