// Leaving a transport level (restart, home, next) and ending one: nothing of the scene being left counts once
// its loading panel is up, a player can always leave (also offline), and a won level's countdown stops at the win.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <string_view>

#include "content/scenes/level_results.h"
#include "engine/app/network_reachability.h"
#include "engine/core/handle.h"
#include "engine/physics/collider.h"
#include "missions/StaticVariable.h"
#include "services/car_controller.h"
#include "shell/scene_names.h"
#include "shell/store_keys.h"
#include "support/scene_host.h"

namespace {

using support::scene_host;

struct transport_mode {
    const char* name;
    std::string_view scene;
    std::string_view level_key;
    const char* completed;
    const char* failed;
    const char* loading;
    float level_one_limit; // seconds of level 1's countdown
};

const transport_mode limo{"limousine",
                          scene_names::LimoTransportCity,
                          store_keys::LimoTransport,
                          "Mode_03_Level_Completed",
                          "Mode_03_Level_Failed",
                          "Mode_03_Loading_Screen",
                          75};
const transport_mode monster{"monster_truck",
                             scene_names::MonsterTransportCity,
                             store_keys::MonsterTransport,
                             "Mode_03_Level_Completed",
                             "Mode_03_Level_Failed",
                             "Mode_03_Loading_Screen",
                             75};
const transport_mode formula{"formula",
                             scene_names::FormulaTransportCity,
                             store_keys::formula,
                             "Mode_05_Level_Completed",
                             "Mode_05_Level_Failed",
                             "Mode_05_Loading_Screen",
                             60};
const transport_mode bike{"motorbike",
                          scene_names::BikeTransportCity,
                          store_keys::BikeTransfer,
                          "Mode_02_Level_Complete_Pannel",
                          "Mode_02__Level_Fail_Pannel",
                          "Loading_Pannel",
                          60};
const transport_mode quad{"quad_bike",
                          scene_names::QuardBikeTransfer,
                          store_keys::SelectedLevelIndex_QuardBike,
                          "CompletePannel",
                          "FailPannel",
                          "Quality_loading",
                          60};

std::string mode_name(const ::testing::TestParamInfo<transport_mode>& p) { return p.param.name; }
void PrintTo(const transport_mode& m, std::ostream* os) { *os << m.name; }

void collect_park_points(engine::scene_object& o, std::vector<engine::scene_object*>& out) {
    if (o.compare_tag("ParkPoint") && o.active_in_hierarchy())
        if (auto* c = o.get_component<engine::collider>(); c != nullptr && c->enabled()) out.push_back(&o);
    for (std::size_t i = 0; i < o.child_count(); ++i) collect_park_points(*o.child(i), out);
}

// The open park point nearest to the player's vehicle.
engine::scene_object* open_park_point(scene_host& h) {
    std::vector<engine::scene_object*> points;
    for (engine::scene_object* root : h.world().roots()) collect_park_points(*root, points);
    services::car_controller* car = h.player_vehicle();
    if (car == nullptr || points.empty()) return nullptr;
    engine::scene_object* best = nullptr;
    float best_distance = 1e30f;
    for (engine::scene_object* p : points) {
        const float d = (p->transform().position() - car->transform().position()).length();
        if (d < best_distance) {
            best_distance = d;
            best = p;
        }
    }
    return best;
}

// The player's vehicle stood on its park point, as if driven there.
bool park_player_vehicle(scene_host& h) {
    services::car_controller* car = h.player_vehicle();
    engine::scene_object* point = open_park_point(h);
    if (car == nullptr || point == nullptr) return false;
    engine::vec3 at = point->transform().position();
    at.y = car->transform().position().y;
    car->transform().set_position(at);
    return true;
}

struct transport_level : ::testing::TestWithParam<transport_mode> {
    scene_host h;
    void open(int level) {
        h.store().set_int(GetParam().level_key, level);
        h.start(GetParam().scene);
    }
    // Runs until the scene has been replaced (its manager object is gone).
    bool until_reloaded(double limit) {
        const engine::handle<engine::scene_object> old(h.find("UiManager"));
        return h.run_until([&] { return old.empty(); }, limit);
    }
};

class leaving_offline : public transport_level {};

TEST_P(leaving_offline, restart_from_pause_reaches_the_scene_without_network) {
    open(3);
    engine::network_reachability::current().set_state(engine::reachability::not_reachable);
    h.frames(2);
    ASSERT_TRUE(h.click("PauseButton"));
    ASSERT_TRUE(h.click("RestartButton"));
    EXPECT_TRUE(until_reloaded(20)) << "still on the loading panel";
    engine::network_reachability::current().set_state(engine::reachability::via_carrier);
}

INSTANTIATE_TEST_SUITE_P(transport_modes, leaving_offline, ::testing::Values(limo, monster, formula, bike), mode_name);

class countdown_at_win : public transport_level {};

// A one-park level won a few seconds before its limit ends in success: the win stops the countdown.
TEST_P(countdown_at_win, a_level_won_just_before_the_limit_is_not_timed_up) {
    open(1);
    h.seconds(GetParam().level_one_limit - 4);
    ASSERT_TRUE(park_player_vehicle(h));
    bool failed = false;
    const bool completed = h.run_until(
        [&] {
            failed = failed || h.shown(GetParam().failed);
            return h.shown(GetParam().completed);
        },
        10);
    EXPECT_TRUE(completed);
    EXPECT_FALSE(failed) << "timed up after the win";
    h.seconds(10);
    EXPECT_FALSE(h.shown(GetParam().failed));
}

INSTANTIATE_TEST_SUITE_P(modes_with_a_countdown, countdown_at_win,
                         ::testing::Values(limo, monster, formula, bike, quad), mode_name);

class leaving_behind_panel : public transport_level {};

// A vehicle that parks in the scene being left counts for nothing: the next run of a two-vehicle level starts from
// no parked vehicle, so one park does not win it.
TEST_P(leaving_behind_panel, a_park_behind_the_loading_panel_does_not_carry_into_the_next_run) {
    open(0);
    h.frames(2);
    ASSERT_TRUE(h.click("PauseButton"));
    ASSERT_TRUE(h.click("RestartButton"));
    ASSERT_TRUE(h.shown(GetParam().loading));
    ASSERT_TRUE(park_player_vehicle(h));
    // The old scene goes on behind the panel until the new one replaces it.
    ASSERT_TRUE(until_reloaded(20));
    EXPECT_EQ(StaticVariable::count, 0);
    h.frames(2);
    ASSERT_TRUE(park_player_vehicle(h));
    EXPECT_FALSE(h.run_until([&] { return h.shown(GetParam().completed); }, 8)) << "won by one park";
}

INSTANTIATE_TEST_SUITE_P(transport_modes, leaving_behind_panel, ::testing::Values(limo, monster, formula, bike, quad),
                         mode_name);

// A pause and resume between the winning park and the success panel shows the driving controls, and the
// countdown under them, again: the won level's countdown still stands, and the success panel shows and pays.
TEST_P(countdown_at_win, a_pause_and_resume_after_the_winning_park_does_not_time_the_level_up) {
    open(1);
    h.seconds(GetParam().level_one_limit - 4);
    const int currency = h.stored(store_keys::Currency);
    ASSERT_TRUE(park_player_vehicle(h));
    h.seconds(1);
    ASSERT_FALSE(h.shown(GetParam().completed));
    ASSERT_TRUE(h.click("PauseButton"));
    ASSERT_TRUE(h.click("ResumeButton"));
    bool timed_up = false;
    const bool completed = h.run_until(
        [&] {
            timed_up = timed_up || h.shown(GetParam().failed) || h.shown(content::time_up_panel);
            return h.shown(GetParam().completed);
        },
        10);
    EXPECT_TRUE(completed);
    h.seconds(10);
    timed_up = timed_up || h.shown(GetParam().failed) || h.shown(content::time_up_panel);
    EXPECT_FALSE(timed_up) << "timed up after the winning park";
    // The limousine, formula and motorbike pay 300 per won level; the monster truck and the quad bike nothing.
    const bool pays = GetParam().scene == scene_names::LimoTransportCity ||
                      GetParam().scene == scene_names::FormulaTransportCity ||
                      GetParam().scene == scene_names::BikeTransportCity;
    EXPECT_EQ(h.stored(store_keys::Currency), currency + (pays ? 300 : 0));
}

// The manager's time-up and fail entries, called by name as the countdown, a rider fall or a scene binding would.
void end_by_time_and_by_failure(scene_host& h) {
    engine::scene_object* manager = h.find("UiManager");
    ASSERT_NE(manager, nullptr);
    int called = 0;
    for (const auto& c : manager->components())
        for (const char* entry : {"OnTimesUp", "OnFail", "Mode_02_Level_Failed"})
            if (c->has_call(entry)) called += c->call(entry) ? 1 : 0;
    EXPECT_EQ(called, 2) << "a time-up and a fail entry";
}

TEST_P(countdown_at_win, time_up_and_failure_after_the_winning_park_or_behind_the_loading_panel_show_nothing) {
    open(1);
    h.frames(2);
    ASSERT_TRUE(park_player_vehicle(h));
    h.frames(110); // the park counts (the quad bike's after 101 frames on its point): won, its success to come
    end_by_time_and_by_failure(h);
    h.frames(1);
    EXPECT_FALSE(h.shown(GetParam().failed)) << "the won level";
    EXPECT_TRUE(h.run_until([&] { return h.shown(GetParam().completed); }, 6));

    open(3);
    h.frames(2);
    ASSERT_TRUE(h.click("PauseButton"));
    ASSERT_TRUE(h.click("RestartButton"));
    ASSERT_TRUE(h.shown(GetParam().loading));
    end_by_time_and_by_failure(h);
    h.frames(1);
    EXPECT_FALSE(h.shown(GetParam().failed)) << "the scene being left";
}

// Restart or home just before the limit: the countdown of the scene being left cannot end the level as time-up,
// neither by the failed panel nor by its own time-up line.
void leave_just_before_the_limit(transport_level& t, const char* leave, bool replayed) {
    scene_host& h = t.h;
    t.open(1);
    h.seconds(t.GetParam().level_one_limit - 0.02); // a frame before the limit
    ASSERT_TRUE(h.click("PauseButton"));
    ASSERT_TRUE(h.click(leave));
    bool timed_up = false;
    const engine::handle<engine::scene_object> old(h.find("UiManager"));
    const bool left = h.run_until(
        [&] {
            if (!old.empty()) timed_up = timed_up || h.shown(t.GetParam().failed) || h.shown(content::time_up_panel);
            return old.empty();
        },
        20);
    EXPECT_TRUE(left);
    EXPECT_FALSE(timed_up) << "the scene being left timed up";
    h.frames(2);
    EXPECT_FALSE(h.shown(t.GetParam().failed));
    EXPECT_FALSE(h.shown(content::time_up_panel));
    if (replayed) {
        EXPECT_EQ(h.time_scale(), 1.0f) << "the level plays again";
    }
}

TEST_P(countdown_at_win, restart_just_before_the_limit_is_not_timed_up_by_the_old_countdown) {
    leave_just_before_the_limit(*this, "RestartButton", true);
}

TEST_P(countdown_at_win, home_just_before_the_limit_is_not_timed_up_by_the_old_countdown) {
    leave_just_before_the_limit(*this, "HomeButton", false);
}

} // namespace
