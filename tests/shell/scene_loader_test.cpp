// The loading panel: background load held at 0.9, the minimum display time, the percent text.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/app/log.h"
#include "engine/core/world.h"
#include "engine/scene/scene_manager.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"
#include "shell/SceneLoader.h"

namespace {

// One step is 1/60 s, so frame counts in the tests read as time: run(120) covers at most 2 s.
constexpr float frame = 1.0f / 60.0f;

engine::scene_list two_scenes() {
    engine::scene_list list;
    list.add("Start", 0, [](engine::world& w) { w.create_object("StartMarker"); });
    list.add("Next", 1, [](engine::world& w) { w.create_object("NextMarker"); });
    return list;
}

// Notes the panel's percent text after every frame's steps, before a scene switch can take the panel away.
struct text_probe : engine::component_of<text_probe> {
    std::vector<std::string>* texts = nullptr;
    engine::handle<engine::ui_text> text;
    float* fill = nullptr;
    engine::handle<engine::ui_image> bar;
    // Runs in each step. A text is kept only when it differs from the last one, so a value held
    // for many frames gives one entry. The bar and text are looked up through their handles again
    // each time and skipped when null, which leaves the last values seen in the fixture.
    void on_after_frame() override {
        if (auto* b = bar.get()) *fill = b->fill_amount();
        if (auto* t = text.get())
            if (texts->empty() || texts->back() != t->text()) texts->push_back(t->text());
    }
};

struct loading_panel : ::testing::Test {
    engine::world w;
    engine::scene_manager scenes{w, two_scenes()};
    std::vector<std::string> texts; // the percent text, each time it changed
    double loaded_at = -1;
    float bar_fill = 0;
    SceneLoader* loader = nullptr;
    engine::ui_text* text = nullptr;
    engine::ui_image* bar = nullptr;

    // Start is loaded before the observer is set, so loaded_at is still -1 when a test begins.
    loading_panel() {
        scenes.load_now("Start");
        scenes.set_loaded_observer([this](const std::string&) { loaded_at = w.time().time; });
    }
    // The panel is inactive while the loader is added and filled in, so every setting is in place
    // before a test switches it on. The probe sits on its own object, outside the panel. Each call
    // points loader, text and bar at the new panel.
    engine::scene_object& make_panel(bool instant, float total) {
        engine::scene_object& panel = w.create_object("Loading");
        panel.set_active(false);
        loader = &panel.add_component<SceneLoader>();
        loader->InstantLoad = instant;
        loader->Total_Time = total;
        text = &w.create_object("Value", &panel).add_component<engine::ui_text>("Loading...");
        bar = &w.create_object("Bar", &panel).add_component<engine::ui_image>();
        bar->set_fill_amount(0);
        loader->loadingValue_T = text;
        loader->loadingBar_I = bar;
        auto& probe = w.create_object("Probe").add_component<text_probe>();
        probe.texts = &texts;
        probe.text = text;
        probe.fill = &bar_fill;
        probe.bar = bar;
        return panel;
    }
    bool switched() const { return scenes.active_name() == "Next"; }
    // Catches the text that LoadScene itself sets, before the first step lets the probe see it. It
    // follows the probe's rule of skipping repeats, so the two can share one list.
    void note_text() {
        if (texts.empty() || texts.back() != text->text()) texts.push_back(text->text());
    }
    // The count is an upper limit: stepping ends as soon as Next is active.
    void run(int frames) {
        for (int i = 0; i < frames && !switched(); ++i) w.step(frame);
    }
};

TEST_F(loading_panel, instant_load_keeps_the_text_until_ninety_percent_then_switches) {
    engine::scene_object& panel = make_panel(true, 6);
    panel.set_active(true);
    EXPECT_TRUE(loader->CanLoadScene);
    loader->LoadScene("Next");
    note_text();
    // 2 s is well short of the 6 s in Total_Time, so the switch can only come in time if
    // InstantLoad overrides the minimum.
    run(120);
    ASSERT_TRUE(switched());
    EXPECT_EQ(texts, (std::vector<std::string>{"Loading...", "90%"}));
    EXPECT_FLOAT_EQ(bar_fill, 1.0f) << "0.9 rounds to a full bar";
    EXPECT_LT(loaded_at, 0.2) << "as soon as the platform allows";
}

TEST_F(loading_panel, the_minimum_display_time_holds_the_switch_however_fast_the_load) {
    engine::scene_object& panel = make_panel(false, 6);
    panel.set_active(true);
    EXPECT_FALSE(loader->CanLoadScene);
    loader->LoadScene("Next");
    note_text();
    run(60 * 10);
    ASSERT_TRUE(switched());
    // The window of 0.1 s is about six frames: the switch must follow the end of the minimum time
    // closely.
    EXPECT_GE(loaded_at, 6.0);
    EXPECT_LT(loaded_at, 6.1);
    ASSERT_GE(texts.size(), 3u);
    EXPECT_EQ(texts.front(), "0%");
    EXPECT_EQ(texts.back(), "100%") << "the last value at or below 100 %";
    // std::stoi reads the leading digits and stops at the percent sign, so "45%" compares as 45.
    for (std::size_t i = 1; i < texts.size(); ++i)
        EXPECT_LE(std::stoi(texts[i - 1]), std::stoi(texts[i])) << "counts upward";
}

TEST_F(loading_panel, a_stopped_clock_keeps_the_panel_up) {
    engine::scene_object& panel = make_panel(false, 1);
    panel.set_active(true);
    loader->LoadScene("Next");
    // The scale is set before the first step, so no display time has been counted and the value
    // below is exactly 0.
    w.set_time_scale(0);
    run(60 * 5);
    EXPECT_FALSE(switched());
    EXPECT_TRUE(scenes.switch_pending()) << "held at 0.9";
    EXPECT_FLOAT_EQ(loader->Current_Time_Loading, 0.0f);
    w.set_time_scale(1);
    // 2 s of running clock is enough for the 1 s minimum.
    run(120);
    EXPECT_TRUE(switched());
}

TEST_F(loading_panel, a_display_time_of_zero_or_less_sets_no_minimum) {
    for (float total : {0.0f, -1.0f}) {
        SCOPED_TRACE(total);
        // The first pass ends in Next, so each pass goes back to Start and builds a new panel.
        scenes.load_now("Start");
        engine::scene_object& panel = make_panel(false, total);
        panel.set_active(true);
        EXPECT_TRUE(loader->CanLoadScene);
        loader->LoadScene("Next");
        run(30);
        EXPECT_TRUE(switched());
    }
}

TEST_F(loading_panel, an_unknown_scene_leaves_the_panel_up) {
    engine::log_capture logs;
    engine::scene_object& panel = make_panel(true, 6);
    panel.set_active(true);
    loader->LoadScene("Nowhere");
    run(30);
    EXPECT_EQ(scenes.active_name(), "Start");
    EXPECT_TRUE(panel.active_self());
    EXPECT_TRUE(logs.contains(engine::log_level::error, "Nowhere"));
}

TEST_F(loading_panel, execute_in_start_loads_the_stored_name_when_switched_on) {
    engine::scene_object& panel = make_panel(true, 6);
    loader->executeInStart = true;
    loader->sceneName_s = "Next";
    run(10);
    EXPECT_FALSE(switched()) << "nothing before the panel is switched on";
    panel.set_active(true);
    run(30);
    EXPECT_TRUE(switched());
}

TEST_F(loading_panel, buttons_call_it_by_name_with_or_without_a_scene) {
    engine::scene_object& panel = make_panel(true, 6);
    panel.set_active(true);
    loader->sceneName_s = "Next";
    EXPECT_TRUE(loader->call("LoadScene"));
    run(30);
    EXPECT_TRUE(switched());

    scenes.load_now("Start");
    engine::scene_object& again = make_panel(true, 6);
    again.set_active(true);
    // This panel's sceneName_s was not set by the test, so finding "Next" there shows that the
    // argument is stored.
    EXPECT_TRUE(loader->call("LoadScene", std::string("Next")));
    EXPECT_EQ(loader->sceneName_s, "Next");
    EXPECT_FALSE(loader->call("LoadScene", 3)) << "an int is no scene name";
}

TEST_F(loading_panel, the_display_time_is_not_reset_by_a_second_switch_on) {
    engine::scene_object& panel = make_panel(false, 2);
    panel.set_active(true);
    // The display time counts from the switch-on, before any LoadScene: 60 frames give about 1 s
    // of the 2 s.
    run(60);
    EXPECT_NEAR(loader->Current_Time_Loading, 1.0f, 0.05f);
    panel.set_active(false);
    panel.set_active(true);
    loader->LoadScene("Next");
    run(60 * 3);
    EXPECT_TRUE(switched());
    // If the second switch-on started the count again, the switch would come at about 3 s.
    EXPECT_LT(loaded_at, 2.2) << "the second showing only waits out the rest";
}

} // namespace
