/*
 * Checks how scenes are switched in a world, through immediate, end-of-frame and background loads.
 * A scene is a name, an index and a build function that fills the world when the switch happens. A
 * plain load or a background load only records a request, and a later step of the world carries it
 * out, so the tests call step between the request and the checks. Objects marked as kept survive
 * the switch, and the build function can find and change them.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/app/log.h"
#include "engine/core/world.h"
#include "engine/scene/scene_manager.h"

namespace {

using engine::scene_list;
using engine::scene_manager;
using engine::world;

// The indexes given here, 0 and 1, are the ones that load by number accepts.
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
    // An immediate load builds the scene before it returns, so the menu root can be found without
    // a step.
    ASSERT_TRUE(scenes.load_now("Menu"));
    auto& kept = w.create_object("audio");
    w.keep_across_loads(kept);
    // A handle turns false when its object is destroyed; a raw pointer would dangle after the
    // switch below.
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
    // The list holds only indexes 0 and 1, so 7 must be refused by the same rule as an unknown
    // name.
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
    // Thirty frames leave the load waiting at 0.9 with the old scene still active; once activation
    // is allowed, one more step finishes it.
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

// Counts its steps; lives on objects kept across loads and inside built scenes.
class counter : public engine::component_of<counter> {
public:
    void on_create() override { ++created; }
    void on_frame() override { ++frames; }
    int created = 0;
    int frames = 0;
};

TEST(scene_loading, a_build_may_instantiate_and_switch_on_what_was_kept) {
    world w;
    // The build function captures this handle by reference and runs later, inside step, so it must
    // be declared before the manager and outlive it.
    engine::handle<counter> kept_panel;
    scene_list s;
    s.add("Menu", 0, [](world& wo) { wo.create_object("menu root"); });
    s.add("Level", 1, [&kept_panel](world& wo) {
        auto& tmpl = wo.create_template("enemy");
        tmpl.add_component<counter>();
        // The instance carries a counter of its own, and its parent is an object made in the same
        // build.
        wo.instantiate(tmpl, &wo.create_object("spawn"));
        // A scene switching on a panel of an object kept from before.
        if (engine::scene_object* panel = wo.find("hud panel", true)) {
            // The panel is inactive at this point, so the lookup passes true to have inactive
            // objects returned as well.
            panel->set_active(true);
            kept_panel = panel->get_component<counter>();
        }
    });
    scene_manager scenes(w, std::move(s));
    scenes.load_now("Menu");
    auto& hud = w.create_object("hud");
    w.keep_across_loads(hud);
    auto& panel = w.create_object("hud panel", &hud);
    panel.add_component<counter>();
    // Switched off before any step has run, so its counter has not been created yet; that happens
    // only when the build activates it.
    panel.set_active(false);

    ASSERT_TRUE(scenes.load("Level"));
    // The first step ends with the switch and the second is the first frame of the new scene,
    // hence one frame counted below.
    w.step(0.02f);
    w.step(0.02f);
    ASSERT_TRUE(kept_panel);
    EXPECT_EQ(kept_panel->created, 1) << "the kept panel is created when the build switches it on";
    EXPECT_EQ(kept_panel->frames, 1);
    engine::scene_object* spawn = w.find("spawn");
    ASSERT_NE(spawn, nullptr);
    ASSERT_EQ(spawn->child_count(), 1u);
    counter* enemy = spawn->child(0)->get_component<counter>();
    ASSERT_NE(enemy, nullptr);
    EXPECT_EQ(enemy->created, 1);
    EXPECT_EQ(enemy->frames, 1);
}

TEST(scene_loading, requests_in_one_frame_switch_once_to_the_last_one) {
    world w;
    scene_manager scenes(w, two_scenes());
    scenes.load_now("Menu");
    int switches = 0;
    // Set after the first Menu load, so that load is not counted.
    scenes.set_loaded_observer([&](const std::string&) { ++switches; });
    auto job = scenes.load_async("Level");
    ASSERT_NE(job, nullptr);
    job->set_allow_activation(false);
    w.step(0.02f);
    scenes.load("Menu"); // a plain load replaces the held background load
    scenes.load("Menu");
    w.step(0.02f);
    EXPECT_EQ(switches, 1);
    EXPECT_EQ(scenes.active_name(), "Menu");
    EXPECT_FALSE(scenes.switch_pending());
    // Ten more frames would let the replaced job switch if it were still pending.
    for (int i = 0; i < 10; ++i) w.step(0.02f);
    EXPECT_EQ(switches, 1) << "the replaced background load never switches";
}

} // namespace
