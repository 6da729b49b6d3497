#include <gtest/gtest.h>

#include <string>

#include "engine/anim/animator.h"
#include "engine/app/application.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/mesh_renderer.h"
#include "missions/Fail.h"
#include "missions/FailBikeParking.h"
#include "services/rider_animation.h"
#include "support/scene_host.h"
#include "support/vehicle_moves.h"

namespace {

const std::vector<std::shared_ptr<engine::material>>& looks_of(const engine::scene_object& o) {
    return o.get_component<engine::mesh_renderer>()->shared_materials();
}

// A cone of a level, and the point across the lane from it (its partner cone on the other side).
struct cone {
    engine::scene_object* object;
    engine::vec3 inside;
};
cone cone_of(const engine::scene_object& level, int pair, bool left) {
    engine::scene_object* a = level.find_child("Cone_" + std::to_string(2 * pair + (left ? 0 : 1)));
    engine::scene_object* b = level.find_child("Cone_" + std::to_string(2 * pair + (left ? 1 : 0)));
    return {a, b->transform().position()};
}

struct mode {
    const char* scene;
    const char* level_key;
    const char* vehicle;
};

class obstacle_failure_scene : public ::testing::TestWithParam<mode> {};

// A fourth cone fails the level three seconds later; the first three cost a star each.
TEST_P(obstacle_failure_scene, the_fourth_hit_fails_the_level_three_seconds_later) {
    const mode m = GetParam();
    support::scene_host h;
    h.store().set_int(m.level_key, 23);
    h.start(m.scene);
    engine::scene_object* vehicle = h.find(m.vehicle);
    engine::scene_object* level = h.find("Level_23");
    ASSERT_NE(vehicle, nullptr);
    ASSERT_NE(level, nullptr);
    const obstacle_failure* hits = vehicle->get_component<obstacle_failure>();
    ASSERT_NE(hits, nullptr);
    const int vibrations = engine::application::current().vibrations();

    for (int k = 0; k < 3; ++k) {
        SCOPED_TRACE("hit " + std::to_string(k + 1));
        const cone c = cone_of(*level, k, true);
        ASSERT_TRUE(support::drive_into(h, *vehicle, *c.object, c.inside, *hits));
        for (int star = 0; star < 3; ++star)
            EXPECT_EQ(h.shown("Star" + std::to_string(star + 1)), star > k) << "star " << star;
        EXPECT_TRUE(h.shown("HitEffect"));
        EXPECT_FALSE(h.shown("FailEffect"));
        h.seconds(1.6);
        EXPECT_FALSE(h.shown("HitEffect")); // shown 1.5 s
    }
    EXPECT_EQ(engine::application::current().vibrations() - vibrations, 3);
    EXPECT_FALSE(h.shown("FailPannel"));

    const cone fourth_cone = cone_of(*level, 3, false);
    ASSERT_TRUE(support::drive_into(h, *vehicle, *fourth_cone.object, fourth_cone.inside, *hits));
    const double fourth = h.time();
    EXPECT_FALSE(h.shown("HitEffect"));
    EXPECT_TRUE(h.shown("FailEffect"));
    EXPECT_TRUE(vehicle->get_component<engine::rigid_body>()->is_kinematic());
    ASSERT_TRUE(h.run_until([&] { return h.shown("FailPannel"); }, 5));
    EXPECT_NEAR(h.time() - fourth, 3.0, 2 * h.frame_delta());
    EXPECT_FALSE(h.shown("FailEffect"));
    EXPECT_FALSE(h.shown("CarController"));
    EXPECT_EQ(h.time_scale(), 0.0f);
    EXPECT_EQ(h.stored("Currency"), 0);
}

// Every cone touched ends up showing its own materials again between its warnings, also after touches in
// mid-blink and touches of other cones.
TEST_P(obstacle_failure_scene, touched_cones_keep_their_own_looks) {
    const mode m = GetParam();
    support::scene_host h;
    h.store().set_int(m.level_key, 4);
    h.start(m.scene);
    engine::scene_object* vehicle = h.find(m.vehicle);
    engine::scene_object* level = h.find("Level_4");
    const auto* hits = vehicle->get_component<obstacle_failure>();
    const cone ca = cone_of(*level, 0, true);
    const cone cb = cone_of(*level, 1, false);
    engine::scene_object* a = ca.object;
    engine::scene_object* b = cb.object;
    const auto own = looks_of(*a);
    ASSERT_EQ(own, looks_of(*b));
    const auto warning = hits->override_material;
    ASSERT_NE(own, warning);

    ASSERT_TRUE(support::drive_into(h, *vehicle, *a, ca.inside, *hits));
    EXPECT_EQ(looks_of(*a), warning);
    // Back away and touch the same cone again while it shows the warning set.
    ASSERT_TRUE(h.run_until([&] { return looks_of(*a) == own; }, 0.6));
    ASSERT_TRUE(h.run_until([&] { return looks_of(*a) == warning; }, 0.6));
    ASSERT_TRUE(support::drive_into(h, *vehicle, *a, ca.inside, *hits));
    EXPECT_EQ(hits->orignal_material, own);
    ASSERT_TRUE(support::drive_into(h, *vehicle, *b, cb.inside, *hits));

    // Both blink on their own chain, each swapping every 0.5 s, between their own materials and the warning set.
    int a_own = 0, b_own = 0, a_swaps = 0;
    auto a_last = looks_of(*a);
    for (int f = 0; f < 240; ++f) { // 4 s
        h.frames(1);
        const auto now = looks_of(*a);
        EXPECT_TRUE(now == own || now == warning);
        if (now != a_last) ++a_swaps;
        a_last = now;
        a_own += now == own;
        b_own += looks_of(*b) == own;
    }
    EXPECT_GE(a_own, 100);
    EXPECT_GE(b_own, 100);
    EXPECT_NEAR(a_swaps, 8, 1);
}

std::string mode_name(const ::testing::TestParamInfo<mode>& p) { return p.index == 0 ? "car" : "bike"; }

INSTANTIATE_TEST_SUITE_P(both_scenes, obstacle_failure_scene,
                         ::testing::Values(mode{"GamePlayParkingMode", "CarParking", "ParkingCar"},
                                           mode{"GamePlayBikeParkingMode", "BikeParking", "ParkingBike"}),
                         mode_name);

// A barrier touch vibrates twice, pauses its animator and costs a star; the animator runs again 3 s later.
TEST(obstacle_failure_barrier, a_barrier_pauses_for_three_seconds) {
    support::scene_host h;
    h.store().set_int("CarParking", 2); // course 2 has a barrier
    h.start("GamePlayParkingMode");
    engine::scene_object* car = h.find("ParkingCar");
    engine::scene_object* barrier = h.find("Level_2")->find_child("Barrier");
    ASSERT_NE(barrier, nullptr);
    auto* anim = barrier->get_component<engine::animator>();
    const int vibrations = engine::application::current().vibrations();
    // From outside the lane, away from the spot, so that no cone is in the way.
    const engine::vec3 spot = h.find("Level_2")->find_child("ParkingSpot")->transform().position();
    const auto* hits = car->get_component<Fail>();
    ASSERT_TRUE(support::drive_into(h, *car, *barrier, spot, *hits));
    ASSERT_EQ(hits->starscount, 1);
    EXPECT_EQ(engine::application::current().vibrations() - vibrations, 2);
    EXPECT_FALSE(anim->enabled());
    EXPECT_FALSE(h.shown("Star1"));
    h.seconds(2.9);
    EXPECT_FALSE(anim->enabled());
    h.seconds(0.2);
    EXPECT_TRUE(anim->enabled());
}

// The rider's fall fails a motorbike-parking level at once when the menu stored the motorbike-parking mode.
TEST(obstacle_failure_fall, the_rider_fall_fails_a_bike_parking_level_at_once) {
    for (int mode_select : {0, 1, 2, 3, 4}) {
        SCOPED_TRACE("Mode_Select " + std::to_string(mode_select));
        support::scene_host h;
        h.store().set_int("Mode_Select", mode_select);
        h.store().set_int("BikeParking", 8);
        h.start("GamePlayBikeParkingMode");
        h.autoplay();
        h.seconds(1);
        auto* rider = h.find("ParkingBike")->get_component<services::rider_animation>();
        ASSERT_NE(rider, nullptr);
        rider->report_fall();
        EXPECT_EQ(h.shown("FailPannel"), mode_select == 4);
        EXPECT_EQ(h.time_scale(), mode_select == 4 ? 0.0f : 1.0f);
    }
}

} // namespace
