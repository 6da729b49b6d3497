// The level countdown of the first-person scene: the time text, the run-out calling every present time-up entry
// once, the freeze, the theme change and the stand-still during a cut-scene.
#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>

#include "engine/core/world.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/ui_text.h"
#include "missions/GameController.h"
#include "missions/TimeUpScript.h"
#include "shell/PlayerPrefsHandler.h"
#include "shell/UiManager.h"
#include "shell/UiManager_limo.h"
#include "support/scene_host.h"

namespace {

// Counts the times its object was switched on.
class shows_counted : public engine::component_of<shows_counted> {
public:
    // Counts switches and not the present state, so a panel shown twice is told apart from one
    // that simply stayed on.
    int shows = 0;
    void on_activate() override { ++shows; }
};

// Two managers each get a failed panel, so one run-out has two entries to call, and the panels'
// counters tell which were called and how often.
struct level_countdown : ::testing::Test {
    level_countdown() {
        engine::world& w = host.world();
        auto& ui = w.create_object("UiManager").add_component<UiManager>();
        ui.Level_Failed_Pannel = panel("Level_Failed_Pannel");
        auto& limo = w.create_object("UiManager_limo").add_component<UiManager_limo>();
        limo.Mode_03_Level_Failed = panel("Mode_03_Level_Failed");
        engine::scene_object& holder = w.create_object("Countdown");
        // The script sits on the holder, not on the display it hides: hiding the display must not
        // stop the script that has to show it again.
        countdown = &holder.add_component<TimeUpScript>();
        engine::scene_object& display = w.create_object("Display", &holder);
        countdown->MainObject = display;
        text = &w.create_object("Time", &display).add_component<engine::ui_text>();
        countdown->Mode_02_Counter_Time = *text;
        countdown->AdPanel = w.create_object("Offer", &holder);
    }
    engine::scene_object& panel(const char* name) {
        engine::scene_object& p = host.world().create_object(name);
        // Off before the counter is added, so making the panel does not count as a show and the
        // first one counts as 1.
        p.set_active(false);
        p.add_component<shows_counted>();
        return p;
    }
    // The true lets the search find switched-off objects too; the panels are off until the time
    // runs out.
    int shows(const char* name) const { return host.world().find(name, true)->get_component<shows_counted>()->shows; }
    // The step is free to choose, so a test can let a whole second pass in one frame.
    void frame(float dt) { host.world().step(dt); }

    support::scene_host host{support::first_start::skipped};
    TimeUpScript* countdown = nullptr;
    engine::ui_text* text = nullptr;
};

TEST(level_countdown_text, minutes_then_two_digit_seconds) {
    struct row {
        float minutes, seconds;
        const char* text;
    };
    // The minutes get a fixed 0 in front and are not padded to two digits: 1 gives 01, but 10
    // gives 010 and 59 gives 059. The seconds are padded, 9 to 09.
    for (const row r :
         {row{1, 5, "01:05"}, row{10, 0, "010:00"}, row{0, 0, "00:00"}, row{1, 7, "01:07"}, row{59, 59, "059:59"},
          row{0, 9, "00:09"}, row{0, 10, "00:10"}})
        EXPECT_EQ(TimeUpScript::format(r.minutes, r.seconds), r.text);
}

TEST_F(level_countdown, shows_the_time_left_taken_before_the_frame) {
    countdown->SetLevelTime(65.4f);
    frame(0.1f);
    EXPECT_EQ(text->text(), "01:05");
    // The row that shows the order: after a frame of 0.1 s, 599.9 s are left, which would read
    // 09:59. The text still says 010:00 because it is written from the time before the step is
    // taken off.
    countdown->SetLevelTime(600);
    frame(0.1f);
    EXPECT_EQ(text->text(), "010:00");
}

TEST_F(level_countdown, the_last_hundredth_in_a_longer_frame_calls_every_present_entry_once) {
    // Less than one frame is left, so the step would carry the time to -0.01. The text must still
    // read 00:00, not a negative time.
    countdown->SetLevelTime(0.01f);
    frame(0.02f);
    EXPECT_EQ(shows("Level_Failed_Pannel"), 1);
    EXPECT_EQ(shows("Mode_03_Level_Failed"), 1);
    EXPECT_EQ(text->text(), "00:00");
    // The panels are put away by hand so that a second call would switch them on again and raise
    // their counts.
    host.world().find("Level_Failed_Pannel")->set_active(false);
    host.world().find("Mode_03_Level_Failed")->set_active(false);
    // Running out stops the game's time; without this the thirty frames would pass with nothing
    // counting down and prove nothing.
    host.world().set_time_scale(1);
    for (int i = 0; i < 30; ++i) frame(0.02f);
    EXPECT_EQ(shows("Level_Failed_Pannel"), 1) << "never again";
    EXPECT_EQ(shows("Mode_03_Level_Failed"), 1);
    EXPECT_EQ(text->text(), "00:00");
}

TEST_F(level_countdown, managers_of_earlier_scenes_are_skipped) {
    host.world().destroy(UiManager_limo::instance->object());
    // Carries out the destruction now, so the manager is really gone before the countdown's frame
    // looks for it.
    host.world().flush_destroyed();
    countdown->SetLevelTime(0.01f);
    frame(0.02f);
    EXPECT_EQ(UiManager_limo::instance.get(), nullptr);
    EXPECT_EQ(shows("Level_Failed_Pannel"), 1);
}

TEST_F(level_countdown, a_freeze_keeps_the_time_on_screen_for_the_rest_of_the_level) {
    countdown->SetLevelTime(67.5f);
    frame(0.1f);
    countdown->Freeze_Time_Ad();
    EXPECT_FALSE(countdown->AdPanel->active_self());
    // A hundred seconds against the 67 that were left: an unfrozen countdown would have run out
    // and shown the panel.
    for (int i = 0; i < 100; ++i) frame(1);
    EXPECT_EQ(text->text(), "01:07");
    EXPECT_TRUE(countdown->MainObject->active_self());
    EXPECT_EQ(shows("Level_Failed_Pannel"), 0);
}

TEST_F(level_countdown, a_cut_scene_hides_the_display_and_holds_the_time) {
    countdown->SetLevelTime(30);
    frame(0.5f);
    countdown->SetCutSceneActive(true);
    // Read after the cut-scene began, as the half second before it was counted as usual.
    const float left = countdown->Current_Time_To_Complete_Level;
    for (int i = 0; i < 10; ++i) frame(1);
    EXPECT_FALSE(countdown->MainObject->active_self());
    EXPECT_FLOAT_EQ(countdown->Current_Time_To_Complete_Level, left);
    // Declining the offer also ends the cut-scene: the display comes back and the next frame
    // counts again.
    countdown->NoThanks();
    frame(1);
    EXPECT_TRUE(countdown->MainObject->active_self());
    EXPECT_LT(countdown->Current_Time_To_Complete_Level, left);
}

// The time starts with nothing left, so SetLevelTime has to be called before the first counting
// frame, or the level fails at once.
TEST_F(level_countdown, no_time_handed_over_runs_out_in_the_first_counting_frame) {
    frame(0.02f);
    EXPECT_EQ(shows("Level_Failed_Pannel"), 1);
}

// Builds on the countdown scene and lets it switch materials, each named after its theme and
// place, such as theme 1/0, so a wrong pairing shows in the name.
struct theme_change : level_countdown {
    // Three themes over two renderers; the last theme's material list is one short.
    theme_change() {
        engine::world& w = host.world();
        for (const char* n : {"Tent", "Fence"}) {
            auto& r = w.create_object(n).add_component<engine::mesh_renderer>();
            r.set_shared_material(std::make_shared<engine::material>(std::string(n) + " start"));
            renderers.emplace_back(r);
        }
        for (int t = 0; t < 3; ++t) {
            TimeUpScript::MeshData row;
            row.CurrentName = "theme " + std::to_string(t);
            row.Mesh = renderers;
            // Themes 0 and 1 bring a material for both renderers, theme 2 only for the first.
            for (int i = 0; i < (t == 2 ? 1 : 2); ++i)
                row.MeshMaterials.push_back(
                    std::make_shared<engine::material>("theme " + std::to_string(t) + "/" + std::to_string(i)));
            countdown->ChangeThemeData.push_back(std::move(row));
        }
        // Counts the event's calls in the fixture, so the test can see that the level controller
        // is told of a change.
        w.create_object("GameController").add_component<GameController>().GameEvent.add_listener([this] {
            ++theme_events;
        });
    }
    std::string material_of(int r) const { return renderers[static_cast<std::size_t>(r)]->shared_material()->name(); }
    std::vector<engine::handle<engine::renderer>> renderers;
    int theme_events = 0;
};

TEST_F(theme_change, the_next_theme_wraps_and_a_short_material_list_skips_its_renderer) {
    struct row {
        int stored, next;
        const char* first;
        const char* second;
    };
    // A stored theme outside 0 to 2 starts over at 0 and is not wrapped by remainder: 40 + 1 would
    // leave 2 when divided by 3, but 0 is expected. The largest int has no successor, so it must
    // not simply be raised by one.
    for (const row r :
         {row{0, 1, "theme 1/0", "theme 1/1"}, row{2, 0, "theme 0/0", "theme 0/1"},
          row{-7, 0, "theme 0/0", "theme 0/1"}, row{40, 0, "theme 0/0", "theme 0/1"},
          row{1, 2, "theme 2/0", "theme 0/1"}, row{std::numeric_limits<int>::max(), 0, "theme 0/0", "theme 0/1"}}) {
        PlayerPrefsHandler::AdTheme(r.stored);
        countdown->ChangeThemeAd();
        EXPECT_EQ(PlayerPrefsHandler::AdTheme(), r.next) << r.stored;
        EXPECT_EQ(material_of(0), r.first) << r.stored;
        // The rows build on each other: when theme 2 has nothing for the second renderer, it still
        // wears theme 0/1 from the row before. Reordering the rows changes what is expected here.
        EXPECT_EQ(material_of(1), r.second) << r.stored << ": the renderer without a material keeps its own";
    }
    EXPECT_EQ(theme_events, 6) << "the level controller's theme event follows every change";
}

TEST_F(theme_change, without_theme_rows_nothing_changes_but_the_theme_key) {
    countdown->ChangeThemeData.clear();
    PlayerPrefsHandler::AdTheme(1);
    countdown->ChangeThemeAd();
    // With no themes to count through, the stored 1 goes back to 0 instead of on to 2.
    EXPECT_EQ(PlayerPrefsHandler::AdTheme(), 0);
    EXPECT_EQ(material_of(0), "Tent start");
}

} // namespace
