// The park sensor's own rules: the level check, the progress keys, the cut-scene hold, the once-flag.
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "engine/app/log.h"
#include "engine/physics/rigid_body.h"
#include "engine/store/active_store.h"
#include "engine/store/memory_store.h"
#include "missions/GameController_formula.h"
#include "missions/ParkingPointCollider_formula.h"
#include "missions/StaticVariable.h"
#include "missions/park_test.h"
#include "services/car_controller.h"
#include "shell/UiManager_formula.h"
#include "shell/scene_names.h"
#include "shell/store_keys.h"
#include "support/scene_host.h"

namespace {

using support::scene_host;

// The first argument is the number of parks made. Levels 1, 3 and 7 are won at one, two or three
// parks, while the two-park levels are won at exactly two, so a count of three does not win them.
// The loop runs from -2 to 21 to show that levels outside 0 to 9 are won by no count tried here.
TEST(park_rules, levels_1_3_and_7_take_one_park_the_others_two_and_no_other_level_is_won) {
    for (int level = -2; level < 22; ++level) {
        const bool single = level == 1 || level == 3 || level == 7;
        const bool pair =
            level == 0 || level == 2 || level == 4 || level == 5 || level == 6 || level == 8 || level == 9;
        EXPECT_EQ(park_test::level_won(1, level), single) << level;
        EXPECT_EQ(park_test::level_won(2, level), single || pair) << level;
        EXPECT_EQ(park_test::level_won(3, level), single) << level;
    }
}

// A stored key K below 10 raises the counter whatever it holds, and an absent counter then reads
// as the level: K 3 at level 3 gives 4. From 10 on, the counter U is raised only if K >= U, and an
// absent U reads as the default passed in. So K 12 with default 13 writes nothing at all, and the
// key stays absent.
TEST(park_rules, unlock_counter) {
    struct row {
        const char* what;
        int key;      // stored level key K
        int stored_u; // -1: absent
        int level;
        int high_key_default; // default of the counter read when K >= 10
        int expected;
    };
    const row rows[] = {
        {"K 12, U 12: raised", 12, 12, 4, 0, 13},
        {"K 12, U 13: stays", 12, 13, 4, 0, 13},
        {"K 3, no U: level + 1", 3, -1, 3, 0, 4},
        {"K 3, U 99: raised", 3, 99, 3, 0, 100},
        {"K 10, no U: the car modes read 0, K >= it", 10, -1, 5, 0, 1},
        {"K 10, no U: the jeep reads the level, K >= it", 10, -1, 5, 5, 6},
        {"K 12, no U, default 13: stays absent", 12, -1, 5, 13, -1},
    };
    for (const row& r : rows) {
        engine::memory_store store;
        engine::key_value_store* previous = engine::install_settings(&store);
        store.set_int(store_keys::formula, r.key);
        if (r.stored_u >= 0) store.set_int(store_keys::UnlockedLevels_formula, r.stored_u);
        park_test::raise_unlock(store_keys::UnlockedLevels_formula, store_keys::formula, r.level, r.high_key_default);
        EXPECT_EQ(store.get_int(store_keys::UnlockedLevels_formula, -1), r.expected) << r.what;
        // The installed store is a local of this loop pass, so the previous one must go back
        // before the pass ends, or the global settings would point to a dead object.
        engine::install_settings(previous);
    }
}

// The mark is lifted to level + 2 unless it is already higher: 5 at level 6 becomes 8, while 9
// stays. The completed count goes up by one step only, and only while it is not above the level: 5
// at level 6 becomes 6, not 7, and 8 at level 7 stays 8. An absent count reads as zero.
TEST(park_rules, level_mark_and_completed_count) {
    struct row {
        int stored; // -1: absent
        int level;
        int mark;      // after raise_level_mark
        int completed; // after raise_completed
    };
    const row rows[] = {{9, 6, 9, 9}, {5, 6, 8, 6}, {-1, 0, 2, 1}, {7, 7, 9, 8}, {8, 7, 9, 8}};
    for (const row& r : rows) {
        engine::memory_store store;
        engine::key_value_store* previous = engine::install_settings(&store);
        if (r.stored >= 0) {
            store.set_int("M", r.stored);
            store.set_int("D", r.stored);
        }
        park_test::raise_level_mark("M", r.level);
        park_test::raise_completed("D", r.level);
        EXPECT_EQ(store.get_int("M", -1), r.mark) << r.stored << " " << r.level;
        EXPECT_EQ(store.get_int("D", -1), r.completed) << r.stored << " " << r.level;
        engine::install_settings(previous);
    }
}

// A store holding the int limits (edited or damaged) must not wrap a counter or overflow a comparison.
TEST(park_rules, counters_at_the_int_limits_stay_in_range) {
    constexpr int top = std::numeric_limits<int>::max();
    constexpr int bottom = std::numeric_limits<int>::min();
    engine::memory_store store;
    engine::key_value_store* previous = engine::install_settings(&store);

    store.set_int(store_keys::formula, 3);
    store.set_int(store_keys::UnlockedLevels_formula, top);
    // Key 3 is below 10, so the counter would be raised without a comparison. At the largest int
    // it has to stay put, since adding one to it is undefined behaviour in C++.
    EXPECT_EQ(park_test::raise_unlock(store_keys::UnlockedLevels_formula, store_keys::formula, 3, 0), top);
    store.set_int(store_keys::formula, top);
    EXPECT_EQ(park_test::raise_unlock(store_keys::UnlockedLevels_formula, store_keys::formula, 3, 0), top);
    store.set_int(store_keys::UnlockedLevelsBike, top);
    EXPECT_EQ(park_test::raise_unlock_always(store_keys::UnlockedLevelsBike, 0), top);

    // The lowest int catches a comparison made by subtraction, which would overflow. The expected
    // 8 is level 6 + 2.
    store.set_int("M", bottom);
    park_test::raise_level_mark("M", 6);
    EXPECT_EQ(store.get_int("M", 0), 8) << "a mark far below the level is raised to it";
    store.set_int("M", top);
    park_test::step_level_mark("M");
    EXPECT_EQ(store.get_int("M", 0), top);
    engine::install_settings(previous);
}

struct formula_sensor : ::testing::Test {
    scene_host h{support::first_start::skipped}; // no unlock counters stored: they read as the levels write them
    GameController_formula* game = nullptr;

    void play(int level) {
        h.store().set_int(store_keys::formula, level);
        h.open(scene_names::FormulaTransportCity);
        // The controller belongs to the opened scene, so this pointer is good only after open()
        // and until another scene replaces it.
        game = GameController_formula::instance.get();
    }
    engine::scene_object& vehicle(int n) const { return *game->Mode_05_Vehicles[static_cast<std::size_t>(n)]; }
    ParkingPointCollider_formula& sensor(int n) const {
        return *vehicle(n).get_component_in_children<ParkingPointCollider_formula>(true);
    }
    // Moves the rigid body rather than the transform. The sensor reacts only when frames run
    // afterwards, so each caller has to step the world before checking.
    void put_on_point(int n) {
        vehicle(n).get_component<engine::rigid_body>()->set_position(
            game->Mode_05_Park_Positons[static_cast<std::size_t>(n)]->transform().position());
    }
    // A kinematic body is the sign of a stopped vehicle. It does not tell whether the park is
    // finished, since a cut-scene hold stops the body too.
    bool frozen(int n) const { return vehicle(n).get_component<engine::rigid_body>()->is_kinematic(); }
};

// Level 3 uses vehicle and park point 5. First contact stops the body and switches the cut-scene
// on, but the count, the win and the switching off of the car controller wait for EndCutScene().
// Both cut-scene fields are set before the vehicle touches the point, because the contact is where
// they matter.
TEST_F(formula_sensor, a_cut_scene_holds_the_park_until_it_ends) {
    play(3);
    engine::scene_object& cut = h.world().create_object("CutScene");
    cut.set_active(false);
    ParkingPointCollider_formula& s = sensor(5);
    s.WaitForEndCutScene = true;
    s.CutScene = cut;
    h.frames(1);
    put_on_point(5);
    h.frames(1);
    EXPECT_TRUE(frozen(5)) << "the vehicle stops on first contact";
    EXPECT_TRUE(cut.active_self());
    EXPECT_FALSE(s.CanonScene);
    EXPECT_EQ(StaticVariable::count, 0);
    // The object is switched off by hand while the vehicle still stands on the point. Thirty more
    // frames of contact must neither start it again nor count the park.
    cut.set_active(false);
    h.frames(30);
    EXPECT_FALSE(cut.active_self()) << "the cut-scene starts once";
    EXPECT_EQ(StaticVariable::count, 0);
    EXPECT_TRUE(vehicle(5).get_component<services::car_controller>()->enabled()) << "not yet frozen for good";

    s.EndCutScene();
    h.frames(1);
    EXPECT_FALSE(vehicle(5).get_component<services::car_controller>()->enabled());
    // The scene began with no counter stored and level key 3, so the raise reads the level and
    // writes 3 + 1 = 4.
    EXPECT_EQ(h.stored(store_keys::UnlockedLevels_formula, -1), 4) << "level 3 won by the one park";
}

TEST_F(formula_sensor, a_sensor_with_set_value_static_writes_its_count_at_creation) {
    StaticVariable::count = 5;
    engine::scene_object& o = h.world().create_object("extra");
    auto& s = o.add_component<ParkingPointCollider_formula>();
    EXPECT_EQ(StaticVariable::count, 5);
    EXPECT_EQ(ParkingPointCollider_formula::instance.get(), &s);
    engine::scene_object& o2 = h.world().create_object("extra2");
    // The object is off while the component is added, so that SetValueStatic and Value can be
    // filled in before activation reads them. The first sensor went onto an active object with its
    // defaults, which is why the count stayed at 5.
    o2.set_active(false);
    auto& s2 = o2.add_component<ParkingPointCollider_formula>();
    s2.SetValueStatic = true;
    s2.Value = 1;
    o2.set_active(true);
    EXPECT_EQ(StaticVariable::count, 1);
    EXPECT_TRUE(s2.CanonScene);
}

TEST_F(formula_sensor, success_runs_once_per_sensor) {
    play(3);
    h.frames(1);
    ParkingPointCollider_formula& s = sensor(5);
    s.successFunction();
    s.successFunction();
    // The second call finds formulasuccess set and returns without paying, so the currency shows
    // one reward of 300.
    EXPECT_EQ(h.stored(store_keys::Currency), 300);
    EXPECT_TRUE(s.formulasuccess);
}

TEST_F(formula_sensor, a_frame_over_other_ground_hides_the_parking_image) {
    play(3);
    h.frames(1);
    engine::scene_object& image = *UiManager_formula::instance->Mode_05_Image_parking;
    // The image is switched on by hand while the vehicle is away from its point. One frame of the
    // sensor is enough to take it down again.
    image.set_active(true);
    h.frames(1);
    EXPECT_FALSE(image.active_self());
}

TEST_F(formula_sensor, the_park_point_counts_once) {
    play(4); // two parks needed
    h.frames(1);
    put_on_point(6);
    h.frames(2);
    EXPECT_EQ(StaticVariable::count, 1);
    // Another vehicle driven onto the used point finds its collider off.
    vehicle(7).set_active(true);
    // Vehicle 6 was left on the point, so vehicle 7 is set half a unit to the side. It is still
    // close enough to touch the point if its collider were on.
    vehicle(7).get_component<engine::rigid_body>()->set_position(
        game->Mode_05_Park_Positons[6]->transform().position() + engine::vec3{0.5f, 0, 0});
    h.frames(2);
    EXPECT_EQ(StaticVariable::count, 1);
    EXPECT_FALSE(frozen(7));
}

} // namespace
