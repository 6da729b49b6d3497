// The runner's watches through a whole session: gathered again when the world's objects change, checked after every
// frame, counted by kind; and the observers kept outside the world let go when the run ends.
#include <gtest/gtest.h>

#include "app/trace_sources.h"
#include "engine/ui/event_system.h"
#include "session_on.h"

namespace {

constexpr const char* formula = "Formula transport City Scene";

// A formula level, five frames in.
struct formula_session : support::session_on {
    formula_session() : session_on(formula, 0) { frames(5); }
};

TEST(run_watches, a_panel_made_after_the_load_is_watched_from_the_next_check) {
    formula_session s;
    const std::size_t before = s.session->watched("panel");

    engine::scene_object& shown = s.world().create_object("BonusPanel");
    engine::scene_object& hidden = s.world().create_object("QuietPanel");
    hidden.set_active(false);
    s.world().create_object("BonusBanner"); // no panel by its name
    s.frames(1);
    EXPECT_EQ(s.lines("panel BonusPanel on"), 1) << s.out.str();
    EXPECT_EQ(s.lines("QuietPanel"), 0) << "a panel first seen off is only remembered";
    EXPECT_EQ(s.lines("BonusBanner"), 0);
    EXPECT_EQ(s.session->watched("panel"), before + 2);

    // No object comes or goes: the gathered handles alone tell the switches.
    shown.set_active(false);
    hidden.set_active(true);
    s.frames(3);
    EXPECT_EQ(s.lines("panel BonusPanel off"), 1);
    EXPECT_EQ(s.lines("panel QuietPanel on"), 1);
    EXPECT_EQ(s.lines("panel BonusPanel on"), 1) << "each change is one line";
}

TEST(run_watches, a_destroyed_panel_goes_without_a_line_and_leaves_the_watch_at_the_next_gathering) {
    formula_session s;
    const std::size_t before = s.session->watched("panel");
    engine::scene_object& bonus = s.world().create_object("BonusPanel");
    s.frames(1);
    ASSERT_EQ(s.session->watched("panel"), before + 1);
    s.world().destroy(bonus);
    s.frames(2);
    EXPECT_EQ(s.lines("panel BonusPanel off"), 0);
    EXPECT_EQ(s.session->watched("panel"), before);
}

TEST(run_watches, watches_are_counted_by_the_kind_they_write) {
    formula_session s;
    EXPECT_GT(s.session->watched("panel"), 3u);
    EXPECT_EQ(s.session->watched("player"), 0u) << "a vehicle level has no first-person player";
    EXPECT_EQ(s.session->watched("vehicle"), 0u) << "an observer holds no handles";
    EXPECT_EQ(s.session->watched("no such kind"), 0u);
}

TEST(run_watches, the_hunter_instantiated_into_the_play_scene_is_found_at_a_gathering_and_traced_once_at_rest) {
    support::session_on hunt("GamePlay", 0);
    hunt.frames(30);
    EXPECT_EQ(hunt.session->watched("player"), 1u);
    EXPECT_EQ(hunt.lines(" player "), 1) << hunt.out.str();
}

TEST(run_watches, the_click_observer_writes_until_the_run_lets_it_go) {
    formula_session s;
    ASSERT_TRUE(engine::event_system::click_button("PauseButton"));
    EXPECT_EQ(s.lines("input click PauseButton"), 1);
    runner::forget_trace_sources();
    // The button still works; only the line is gone with the run's observer.
    ASSERT_TRUE(engine::event_system::click_button("ResumeButton"));
    EXPECT_EQ(s.lines("input click ResumeButton"), 0);
    EXPECT_EQ(s.lines("input click PauseButton"), 1);
}

} // namespace
