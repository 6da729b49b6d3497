// Movement: idling, following, running away, patrols over a destination map (orders, finite walks, per-point
// events, around a wall on the navigation mesh), the animator-driven agent and crouching under low ceilings.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "ai_rig.h"
#include "framework/characters/ai/behaviours/ai_follow_behaviour.h"
#include "framework/characters/ai/behaviours/ai_idle_behaviour.h"
#include "framework/characters/ai/behaviours/ai_run_away_behaviour.h"
#include "framework/characters/ai/behaviours/ai_walking_behaviour.h"
#include "framework/characters/ai/conditions/delay_condition.h"
#include "framework/characters/ai/navigation/ai_animator_agent.h"
#include "framework/characters/ai/navigation/ai_auto_croucher.h"
#include "framework/characters/ai/navigation/wait_for_reach.h"

namespace framework_tests {
namespace {

using Walking = AI::AIWalkingBehaviour;
using Invoke = AI::DestinationEvent::InvokeTime;

// Counts the calls scene data binds to it.
class Bell : public engine::component_of<Bell> {
public:
    // Stores the world clock rather than a bare count, so a test can also measure the gap between
    // two rings.
    void Ring() { rings.push_back(engine::time().time); }
    const engine::call_table* calls() const override {
        // The table binds the method to the name "Ring", the string the tests pass to
        // eventCallback.bind. It is static because calls() hands out its address, which must
        // outlive the call.
        static const engine::call_table table{nullptr, {engine::bind_call("Ring", &Bell::Ring)}};
        return &table;
    }
    std::vector<double> rings;
};

class AIMovementTest : public AIYard {
protected:
    // The name matters as much as the type: Character, SwitchBehaviour and Transition all pick a
    // behaviour by this string, so it must match the one passed there.
    template <class B>
    std::shared_ptr<B> Make(const char* name) {
        auto b = std::make_shared<B>();
        b->name = name;
        return b;
    }
    // Patrol points at the given places, on one map object.
    AI::DestinationMap& Map(std::vector<vec3> points) {
        engine::scene_object& o = w.create_object("Route");
        auto& map = o.add_component<AI::DestinationMap>();
        // A map starts without a list at all, which is a different state from an empty list, so
        // the list has to be created before points are added.
        map.destinations.emplace();
        for (std::size_t i = 0; i < points.size(); ++i) {
            engine::scene_object& p = w.create_object("Point " + std::to_string(i), &o);
            p.transform().set_position(points[i]);
            map.destinations->emplace_back(p.transform());
        }
        return map;
    }
    // The points a walker heads for, in order, while the test runs for `seconds`.
    std::vector<int> Heading(const Walking& walk, double seconds) {
        // Samples the walker's index after each frame and notes it only when it changes. A patrol
        // that keeps choosing the same point therefore gives one entry: the random walk over one
        // point yields {0}, however often it arrives. The run moves the world's clock on, so other
        // characters in the scene act meanwhile too.
        std::vector<int> seen;
        const double until = w.time().time + seconds;
        // No point has index -1, so the first heading is noted even when it is point 0.
        int last = -1;
        while (w.time().time < until) {
            Frames(1);
            // From the start of the walk; a finite walk's last point is taken as its run ends.
            if (walk.GetIndex() != last && (walk.IsWalking() || !seen.empty())) seen.push_back(last = walk.GetIndex());
        }
        return seen;
    }
    const std::vector<vec3> triangle{{0, 0, 4}, {4, 0, 4}, {4, 0, 0}};
};

TEST_F(AIMovementTest, idle_stands_follow_heads_for_the_target_every_frame) {
    Build();
    engine::scene_object& prey = Target("Prey", {0, 0, 12});
    auto follow = Make<AI::AIFollowBehaviour>("Follow");
    follow->target = prey.transform();
    AI::AICore& idler = Character("Idler", {-5, 0, 0}, {Make<AI::AIIdleBehaviour>("Idle")}, "Idle", false);
    AI::AICore& chaser = Character("Chaser", {5, 0, 0}, {follow}, "Follow", false);
    Done();
    Seconds(1);
    EXPECT_EQ(idler.transform().position(), (vec3{-5, 0, 0}));
    // The prey moves after the chase has begun, so a destination taken only once at the start
    // would still read (0, 0, 12) below.
    prey.transform().set_position({15, 0, 0});
    Seconds(1.5);
    EXPECT_EQ(chaser.GetNavMeshAgent()->destination(), (vec3{15, 0, 0})) << "the target's latest position";
    EXPECT_GT(chaser.transform().position().x, 6);
}

TEST_F(AIMovementTest, running_away_starts_strictly_inside_the_minimum_distance) {
    Build();
    // Five metres is exactly the behaviour's minimum distance, which is left at its default here.
    // The comparison is strict, so the deer stays until the threat comes nearer.
    engine::scene_object& threat = Target("Threat", {0, 0, 5});
    auto flee = Make<AI::AIRunAwayBehaviour>("Flee");
    flee->target = threat.transform();
    AI::AICore& deer = Character("Deer", {0, 0, 0}, {flee}, "Flee", false);
    Done();
    Seconds(1);
    EXPECT_FALSE(deer.GetNavMeshAgent()->has_path()) << "exactly 5 m away: no flight";
    EXPECT_EQ(deer.transform().position(), (vec3{}));
    threat.transform().set_position({0, 0, 3});
    Frames(1);
    // The flight point mirrors the threat through the deer: the deer is at z = 0 and the threat at
    // z = 3, so it runs to 0 - 3 = -3.
    EXPECT_EQ(deer.GetNavMeshAgent()->destination(), (vec3{0, 0, -3})) << "as far on the other side";
    Seconds(2);
    EXPECT_LT(deer.transform().position().z, -1);
}

TEST_F(AIMovementTest, sequential_patrols_wrap_finite_ones_end_and_random_with_one_point_stays_on_it) {
    struct row {
        Walking::WalkingType type;
        std::vector<vec3> points;
        std::vector<int> heading;
        bool walksOn;
    };
    // The first heading is point 1, not 0, because a patrol moves its index on before it sets off.
    // For the six sequential entries the guard covers 5.66 + 4 + 5.66 + 4 + 4, about 23.3 m, which
    // takes some 7.8 s at 3 m/s and fits well into the 15 s run.
    const row rows[] = {{Walking::WalkingType::Sequential, triangle, {1, 2, 0, 1, 2, 0}, true},
                        {Walking::WalkingType::Finite, triangle, {1, 2}, false},
                        {Walking::WalkingType::Random, {{3, 0, 3}}, {0}, true}};
    for (const row& r : rows) {
        SCOPED_TRACE(static_cast<int>(r.type));
        Build();
        auto walk = Make<Walking>("Patrol");
        walk->walkingType = r.type;
        walk->destinationMap = &Map(r.points);
        AI::AICore& guard = Character("Guard", {0, 0, 0}, {walk}, "Patrol", false);
        Done();
        std::vector<int> heading = Heading(*walk, 15);
        // The sequential patrol goes on past the listed headings, so only the beginning is
        // compared. A list that is too short keeps its length and fails the comparison.
        heading.resize(std::min(heading.size(), r.heading.size()));
        EXPECT_EQ(heading, r.heading);
        EXPECT_EQ(walk->IsWalking(), r.walksOn);
        if (r.type == Walking::WalkingType::Finite) {
            EXPECT_NEAR(vec3::distance(Flat(guard.transform().position()), r.points[2]), 0, 0.1f)
                << "at the last point";
        }
        // Each row builds its own yard, map and guard, so this row's objects have to go before the
        // next Build.
        w.unload_scene_objects();
        Frames(1);
    }
}

TEST_F(AIMovementTest, a_patrol_goes_round_a_wall_on_the_navigation_mesh) {
    Build();
    // Centre and size put the wall at x from -6 to 6 and z from 4.5 to 5.5, squarely across the
    // straight line between the two points. The only way on is round one of its ends.
    Block("Wall", {0, 1.5f, 5}, {12, 3, 1});
    auto walk = Make<Walking>("Patrol");
    walk->walkingType = Walking::WalkingType::Sequential;
    walk->destinationMap = &Map({{0, 0, 0}, {0, 0, 10}});
    AI::AICore& guard = Character("Guard", {0, 0, 0}, {walk}, "Patrol", false);
    Done();
    Frames(1);
    // The loop below runs only while the index is 1, so without this check it could end at once
    // and prove nothing.
    ASSERT_EQ(walk->GetIndex(), 1);
    float widest = 0;
    // The frame limit ends the test if the guard gets stuck. Otherwise the loop stops at the
    // arrival, when the index turns back to 0.
    for (int i = 0; i < 600 && walk->GetIndex() == 1; ++i) {
        Frames(1);
        widest = std::max(widest, std::abs(guard.transform().position().x));
        // The forbidden strip reaches from z = 4.2 to 5.8, which is 0.3 m beyond the wall on both
        // sides, so the guard's centre may not even brush along its faces within its length.
        EXPECT_FALSE(std::abs(guard.transform().position().z - 5) < 0.8f &&
                     std::abs(guard.transform().position().x) < 6)
            << "through the wall at " << guard.transform().position().x;
    }
    EXPECT_EQ(walk->GetIndex(), 0) << "arrived behind the wall and turned back";
    EXPECT_GT(widest, 6) << "round its end";
}

TEST_F(AIMovementTest, a_points_events_fire_as_asked_once_per_arrival) {
    struct row {
        Invoke when;
        int ringsPerArrival;
    };
    // Both rings once at the arrival and once more when the delay has run out, hence two. The
    // other settings ring at one of these moments or at neither.
    const row rows[] = {{Invoke::OnReadched, 1}, {Invoke::OnComplete, 1}, {Invoke::Both, 2}, {Invoke::Disabled, 0}};
    for (const row& r : rows) {
        SCOPED_TRACE(static_cast<int>(r.when));
        Build();
        Bell& bell = w.create_object("Bell").add_component<Bell>();
        auto walk = Make<Walking>("Patrol");
        walk->walkingType = Walking::WalkingType::Sequential;
        walk->destinationMap = &Map({{0, 0, 0}, {0, 0, 3}});
        AI::DestinationEvent e;
        e.index = 0; // rings as the guard heads back to point 0
        e.delay = 0.5f;
        e.invokeTime = r.when;
        e.eventCallback.bind(bell, "Ring");
        walk->destinationEvents = {AI::DestinationEvent{}, e}; // the first event of point 0 is the second here
        // The entry placed first must be passed over, which shows that events are matched by their
        // index field and not by their position in the list.
        walk->destinationEvents[0].index = 7;                  // belongs to no point
        Character("Guard", {0, 0, 0}, {walk}, "Patrol", false);
        Done();
        // Arrivals at point 1 (after 1 s, 3 m at 3 m/s) and at point 0 (after 2 s): one event of point 0 each.
        const std::vector<int> heading = Heading(*walk, 4.3);
        // Four headings are 1, 0, 1, 0, so the guard has turned to point 0 twice. That is where
        // the factor 2 in the expected count comes from.
        ASSERT_GE(heading.size(), 4u);
        EXPECT_EQ(static_cast<int>(bell.rings.size()), 2 * r.ringsPerArrival);
        if (r.when == Invoke::Both) {
            // The two rings of one arrival lie the event's delay apart. The delay can only be
            // noticed on a frame, so the gap may be off by up to one frame.
            EXPECT_NEAR(bell.rings[1] - bell.rings[0], 0.5, frame + 1e-6);
        }
        w.unload_scene_objects();
        Frames(1);
    }
}

TEST_F(AIMovementTest, a_patrol_standing_on_its_only_point_arrives_once_a_frame_not_forever_within_one) {
    Build();
    Bell& bell = w.create_object("Bell").add_component<Bell>();
    auto walk = Make<Walking>("Patrol");
    walk->walkingType = Walking::WalkingType::Random;
    walk->destinationMap = &Map({{2, 0, 2}});
    AI::DestinationEvent e;
    // The index is left at its default, and the event still rings for point 0, the only point
    // there is.
    e.invokeTime = Invoke::OnReadched;
    e.eventCallback.bind(bell, "Ring");
    walk->destinationEvents = {e};
    Character("Guard", {2, 0, 2}, {walk}, "Patrol", false); // no path to plan to where it stands
    Done();
    // The guard has arrived before it takes a step, so each new heading is reached at once. More
    // than ten rings in ten frames would mean that several arrivals were handled in one frame; the
    // lower bound shows that the patrol does not stall either.
    Frames(10);
    EXPECT_GE(bell.rings.size(), 5u);
    EXPECT_LE(bell.rings.size(), 10u);
}

TEST_F(AIMovementTest, no_points_no_patrol_and_missing_events_are_skipped) {
    Build();
    auto none = Make<Walking>("Patrol");
    engine::scene_object& empty = w.create_object("Empty route");
    auto& emptyMap = empty.add_component<AI::DestinationMap>();
    EXPECT_EQ(emptyMap.GetCount(), 0) << "no list";
    none->destinationMap = &emptyMap;
    none->walkingType = Walking::WalkingType::Random;
    AI::AICore& stay = Character("Stay", {0, 0, 0}, {none}, "Patrol", false);
    // This walker's destinationMap is never set, a separate case from a map without points.
    auto noMap = Make<Walking>("Patrol");
    AI::AICore& alsoStays = Character("Also", {5, 0, 0}, {noMap}, "Patrol", false);
    auto noEvents = Make<Walking>("Patrol");
    noEvents->walkingType = Walking::WalkingType::Sequential;
    noEvents->destinationMap = &Map({{-5, 0, 0}, {-5, 0, 3}});
    Character("Walks", {-5, 0, 0}, {noEvents}, "Patrol", false);
    Done();
    // The missing list becomes an empty one while the patrol is the active behaviour, so the run
    // that follows covers the second kind of emptiness as well.
    emptyMap.destinations.emplace();
    EXPECT_EQ(emptyMap.GetCount(), 0) << "an empty list";
    // Three headings need two legs of 3 m, about 2 s of the 4 s. The same run gives the two
    // characters without points time to move if they were going to.
    const std::vector<int> heading = Heading(*noEvents, 4);
    EXPECT_GE(heading.size(), 3u);
    EXPECT_FALSE(none->IsWalking());
    EXPECT_FALSE(noMap->IsWalking());
    EXPECT_EQ(stay.transform().position(), (vec3{}));
    EXPECT_EQ(alsoStays.transform().position(), (vec3{5, 0, 0}));
}

TEST_F(AIMovementTest, a_stopped_patrol_keeps_its_destination_and_a_restart_heads_for_the_next_point) {
    Build();
    auto walk = Make<Walking>("Patrol");
    walk->walkingType = Walking::WalkingType::Sequential;
    walk->destinationMap = &Map(triangle);
    auto idle = Make<AI::AIIdleBehaviour>("Idle");
    AI::AICore& guard = Character("Guard", {0, 0, 0}, {walk, idle}, "Patrol", false);
    Done();
    Frames(5);
    ASSERT_EQ(walk->GetIndex(), 1);
    guard.SwitchBehaviour("Idle");
    EXPECT_FALSE(walk->IsWalking());
    // The way to point 1 is about 5.7 m, just under 2 s at 3 m/s, so three seconds are enough to
    // finish it. Stopping the patrol ends its bookkeeping but leaves the agent's destination in
    // place.
    Seconds(3);
    EXPECT_NEAR(vec3::distance(Flat(guard.transform().position()), triangle[1]), 0, 0.1f) << "walked on to its point";
    guard.SwitchBehaviour("Patrol");
    Frames(1);
    // Starting again moves the index on from 1 to 2, just as the first start moved it from 0 to 1.
    // The interrupted point is not visited again.
    EXPECT_EQ(walk->GetIndex(), 2);
}

TEST_F(AIMovementTest, a_patrol_handing_over_switches_its_transitions_conditions_off) {
    Build();
    auto walk = Make<Walking>("Patrol");
    walk->walkingType = Walking::WalkingType::Sequential;
    walk->destinationMap = &Map(triangle);
    auto delay = std::make_shared<AI::DelayCondition>();
    delay->delay = 2;
    walk->AddTransition(
        AI::Transition("Idle", std::make_shared<AI::Transition::Conditions>(AI::Transition::Conditions{delay})));
    AI::AICore& guard = Character("Guard", {0, 0, 0}, {walk, Make<AI::AIIdleBehaviour>("Idle")}, "Idle", false);
    Done();
    // Idling first moves the clock away from zero. A start time of 0 means the condition is off,
    // so a patrol started at time 0 could not be told from one that never started counting.
    Seconds(0.5);
    guard.SwitchBehaviour("Patrol");
    const double started = w.time().time;
    EXPECT_EQ(delay->GetStartTime(), started) << "counting while the patrol runs";
    // With a delay of 2 s, 1.9 s must still be patrol and 2.1 s in all must be idle. The two
    // checks enclose the moment of the handover.
    Seconds(1.9);
    ASSERT_EQ(guard.GetActiveBehaviour()->GetName(), "Patrol");
    Seconds(0.2);
    ASSERT_EQ(guard.GetActiveBehaviour()->GetName(), "Idle") << "the delay handed over";
    EXPECT_FALSE(walk->IsWalking());
    EXPECT_EQ(delay->GetStartTime(), 0) << "switched off with the patrol";
}

TEST_F(AIMovementTest, a_destination_map_replaces_and_moves_its_points_by_index) {
    Build();
    AI::DestinationMap& map = Map(triangle);
    Done();
    engine::scene_object& elsewhere = w.create_object("Elsewhere");
    // The two forms of SetDestination differ: a transform replaces the entry, while a position
    // moves whatever transform the entry holds. That is why the second call shifts Elsewhere
    // itself and leaves the list as it was.
    map.SetDestination(0, &elsewhere.transform());
    EXPECT_EQ(map.GetDestination(0), &elsewhere.transform());
    map.SetDestination(0, vec3{9, 0, 9});
    EXPECT_EQ(elsewhere.transform().position(), (vec3{9, 0, 9}));
    map.SetDestination(3, &elsewhere.transform()); // past the end: nothing
    map.SetDestination(-1, vec3{1, 0, 1});
    EXPECT_EQ(map.GetCount(), 3);
    // Reading past the end gives null, so a caller has to check the result before using it.
    EXPECT_EQ(map.GetDestination(3), nullptr);
    EXPECT_EQ(map.GetDestination(1)->position(), triangle[1]);
}

TEST_F(AIMovementTest, the_arrival_wait_lasts_until_the_agent_drops_its_path) {
    Build();
    AI::AICore& guard = Character("Guard", {0, 0, 0}, {Make<AI::AIIdleBehaviour>("Idle")}, "Idle", false);
    Done();
    engine::nav_agent& agent = *guard.GetNavMeshAgent();
    // Ask passes on Update's answer, where true means keep waiting, so the wait can be questioned
    // by hand between frames.
    struct Probe : AI::WaitForReach {
        using WaitForReach::WaitForReach;
        bool Ask() { return Update(); }
    } wait(&agent);
    EXPECT_FALSE(wait.Ask()) << "nowhere to go";
    agent.set_destination({0, 0, 1});
    // Asked before a frame has passed: the wait must already hold right after the destination is
    // set, or a walker would count as arrived before its first step.
    EXPECT_TRUE(wait.Ask());
    while (agent.remaining_distance() > agent.stopping_distance()) Frames(1);
    EXPECT_TRUE(wait.Ask()) << "arrived, still holding its path";
    // The agent lets go of its path one frame after coming within the stopping distance, and that,
    // not the distance, ends the wait.
    Frames(1);
    EXPECT_FALSE(wait.Ask());
    struct Lost : AI::WaitForReach {
        using WaitForReach::WaitForReach;
        bool Ask() { return Update(); }
    } lost(nullptr);
    // A wait without an agent ends at once instead of holding up its caller for good.
    EXPECT_FALSE(lost.Ask());
}

TEST_F(AIMovementTest, the_animator_agent_feeds_speed_and_direction_and_places_the_character) {
    Build();
    auto follow = Make<AI::AIFollowBehaviour>("Follow");
    engine::scene_object& prey = Target("Prey", {0, 0, 20});
    follow->target = prey.transform();
    AI::AICore& guard = Character("Guard", {0, 0, 0}, {follow}, "Follow");
    auto& driver = guard.object().add_component<AI::AIAnimatorAgent>();
    driver.defaultOffset = 0;
    Done();
    auto* anim = guard.object().get_component<engine::animator>();
    // The agent must not write the transform itself, because the driver places the character from
    // the agent's next position. Two writers would move it twice.
    EXPECT_FALSE(guard.GetNavMeshAgent()->update_position());
    Seconds(1);
    EXPECT_NEAR(anim->get_float("Speed"), 3, 0.2f) << "forward at the agent's speed";
    EXPECT_NEAR(anim->get_float("Direction"), 0, 0.05f);
    EXPECT_NEAR(guard.transform().position().z, 3, 0.2f) << "placed by the agent's next position";
    driver.Crouching(true);
    EXPECT_TRUE(anim->get_bool("IsCrouching"));

    // With the core off, the animation's root motion moves the character and the agent follows.
    guard.Enabled(false);
    // The motion is per frame, 0.1 m along x, so after two frames the agent should stand at
    // before.x + 0.2. A motion applied twice or an agent left behind would show up in these sums.
    anim->set_root_motion({0.1f, 0, 0});
    const vec3 before = guard.transform().position();
    Frames(1);
    EXPECT_NEAR(guard.transform().position().x - before.x, 0.1f, 1e-4f);
    EXPECT_NEAR(guard.GetNavMeshAgent()->next_position().x, before.x + 0.1f, 1e-4f)
        << "the agent takes the root's place after the frame's motion";
    Frames(1);
    EXPECT_NEAR(guard.GetNavMeshAgent()->next_position().x, before.x + 0.2f, 1e-4f);
}

TEST_F(AIMovementTest, a_low_ceiling_crouches_the_character_once_and_open_sky_stands_it_up) {
    Build();
    // Its underside at 2.3 m: walkable for the 2 m agent, within the crouch probe's 2.4 m (the capsule's centre at
    // 1 m on the mesh, half its height and 0.1 m up, and its radius).
    Block("Low roof", {0, 2.4f, 10}, {4, 0.2f, 4});
    auto follow = Make<AI::AIFollowBehaviour>("Follow");
    engine::scene_object& prey = Target("Prey", {0, 0, 20});
    follow->target = prey.transform();
    AI::AICore& guard = Character("Guard", {0, 0, 0}, {follow}, "Follow");
    auto& croucher = guard.object().add_component<AI::AIAutoCroucher>();
    Done();
    std::vector<bool> told;
    croucher.AddOnCrouchCallback([&](bool crouching) { told.push_back(crouching); });
    auto* anim = guard.object().get_component<engine::animator>();
    // The roof covers z from 8 to 12. At 3 m/s the guard comes under it after about 2.7 s, is out
    // after about 4 s and nears the prey at 20 m before the time is up.
    Seconds(8);
    // Exactly two calls, so the callback reports changes and does not repeat itself on the many
    // frames spent under the roof.
    EXPECT_EQ(told, (std::vector<bool>{true, false})) << "under the roof and out again";
    EXPECT_FALSE(croucher.IsCrouching());
    // After standing up, IsCrouched is still true while IsCrouching is false, so one cannot stand
    // in for the other.
    EXPECT_TRUE(croucher.IsCrouched());
    EXPECT_FALSE(anim->get_bool("IsCrouching"));
    EXPECT_FLOAT_EQ(guard.object().get_component<engine::capsule_collider>()->height(), 1.8f) << "kept";
}

} // namespace
} // namespace framework_tests
