/*
 * Drives the vehicle hit counters by calling their collision and trigger callbacks directly, then
 * stepping the world so that their delayed work comes due. A test builds a fresh rig, touches
 * obstacles with bump or enter, advances time with seconds, and reads the counter's public fields
 * and the state of the scene objects. Blinking, the barrier pause and the fail entry are all
 * timed, so what a test sees depends on the seconds passed since a touch. The rig is a template,
 * so the car's counter and the motorbike's run on the same scene.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/app/application.h"
#include "engine/core/world.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/collision.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/store/active_store.h"
#include "engine/store/memory_store.h"
#include "missions/Fail.h"
#include "missions/FailBikeParking.h"
#include "shell/UiManagerBikeParking.h"
#include "shell/UiManagerParking.h"

namespace {

using material_list = std::vector<std::shared_ptr<engine::material>>;

// Step length for run_seconds. Adding one frame to a wait, as in 0.5 + frame, puts the check just
// past the step on which a call due at 0.5 s can run.
constexpr float frame = 1.0f / 60.0f;

// The lists hold pointers, and comparing two lists compares those pointers, not the names. A
// second looks("Cone") would therefore be unequal to the first, so tests compare against the rig's
// stored lists.
material_list looks(const std::string& name) {
    return {std::make_shared<engine::material>(name + "_a"), std::make_shared<engine::material>(name + "_b")};
}

// A hit counter on a vehicle with its stars and effects, and obstacles to touch, without physics: the touches are
// delivered as the physics would deliver them.
template <class Counter>
struct rig {
    engine::memory_store store;
    // Members initialise in declaration order: the store must exist before its address is
    // installed, and the test store is active before the world creates anything. The returned
    // store is kept for the destructor.
    engine::key_value_store* previous = engine::install_settings(&store);
    engine::world world;
    engine::scene_object& vehicle = world.create_object("Vehicle");
    engine::scene_object& fail_panel = world.create_object("FailPannel");
    Counter* hits = nullptr;
    material_list warning = looks("Warning");
    material_list own = looks("Cone");

    rig() {
        // The indexes matter: the car's test reads child(7), the last of these eight, and the
        // motorbike's reads child(0)->child(2), which is Bike_2 under Part_0.
        for (int i = 0; i < 8; ++i) world.create_object("Part_" + std::to_string(i), &vehicle);
        for (int i = 0; i < 3; ++i) world.create_object("Bike_" + std::to_string(i), vehicle.child(0));
        vehicle.add_component<engine::rigid_body>();
        // Added after the children and the rigid body, so the vehicle is complete when the counter
        // arrives. The pointer does not own the component.
        hits = &vehicle.add_component<Counter>();
        hits->override_material = warning;
        for (int i = 0; i < 3; ++i) hits->image_stars.emplace_back(world.create_object("Star" + std::to_string(i)));
        engine::scene_object& hit = world.create_object("HitEffect");
        // The effects and the fail panel start inactive, so finding one active later proves that
        // the counter or the manager switched it on.
        hit.set_active(false);
        hits->hit_effects = hit;
        engine::scene_object& failed = world.create_object("FailEffect");
        failed.set_active(false);
        hits->fail_effects = failed;
        fail_panel.set_active(false);
    }
    // This body runs before the members are destroyed, so the active settings stop pointing at the
    // store while it still exists.
    ~rig() { engine::install_settings(previous); }
    // A copy would carry references into the first rig's world and restore the settings a second
    // time.
    rig(const rig&) = delete;
    rig& operator=(const rig&) = delete;

    // Cones and barriers share the one own list, so a single comparison with it works for
    // whichever obstacle is shown.
    engine::scene_object& cone(const std::string& name) {
        engine::scene_object& o = world.create_object(name);
        o.set_tag("Hurdles");
        o.add_component<engine::mesh_renderer>().set_shared_materials(own);
        return o;
    }
    // No collider is added here; a test must add one before it calls enter. Without an animator
    // the barrier has nothing to pause.
    engine::scene_object& barrier(const std::string& name, bool with_animator = true) {
        engine::scene_object& o = world.create_object(name);
        o.set_tag("barrier");
        o.add_component<engine::mesh_renderer>().set_shared_materials(own);
        if (with_animator) o.add_component<engine::animator>();
        return o;
    }
    void bump(engine::scene_object& obstacle) {
        engine::collision c;
        c.object = &obstacle;
        hits->on_collision_enter(c);
    }
    void enter(engine::scene_object& obstacle) {
        // The trigger call names the other collider; a box stands in for the barrier's.
        auto* box = obstacle.get_component<engine::collider>();
        // A failed ASSERT in a helper returns from the helper alone: the touch is skipped and the
        // calling test carries on.
        ASSERT_NE(box, nullptr);
        hits->on_trigger_enter(*box);
    }
    void seconds(double s) { world.run_seconds(s, frame); }
    // The object must have a mesh_renderer, since the pointer is used without a check.
    static const material_list& shown(const engine::scene_object& o) {
        return o.get_component<engine::mesh_renderer>()->shared_materials();
    }
};

using car_rig = rig<Fail>;

TEST(obstacle_hits, the_first_three_touches_hide_one_more_star_each) {
    car_rig r;
    engine::scene_object& cone = r.cone("Cone");
    for (int touch = 0; touch < 3; ++touch) {
        r.bump(cone);
        // After touch n, stars 0 to n are hidden. At touch 1, star 1 gives 1 > 1, false, and star
        // 2 gives 2 > 1, still shown.
        for (int star = 0; star < 3; ++star)
            EXPECT_EQ(r.hits->image_stars[static_cast<std::size_t>(star)]->active_self(), star > touch)
                << "touch " << touch << " star " << star;
    }
    EXPECT_EQ(r.hits->starscount, 3);
    // Three touches use up the stars but are not yet a failure; that takes a fourth.
    EXPECT_FALSE(r.hits->fail_effects->active_self());
    EXPECT_EQ(r.hits->hurdles.get(), &cone);
}

TEST(obstacle_hits, other_tags_are_not_touches) {
    car_rig r;
    engine::scene_object& wall = r.world.create_object("Wall");
    wall.set_tag("Untagged");
    r.bump(wall);
    EXPECT_EQ(r.hits->starscount, 0);
    EXPECT_TRUE(r.hits->image_stars[0]->active_self());
}

TEST(obstacle_hits, a_short_star_list_is_not_read_past_its_end) {
    car_rig r;
    // Touches two and three would address stars 1 and 2, which are gone. The count must still
    // reach 3, because the failure depends on it and not on the list.
    r.hits->image_stars.resize(1);
    engine::scene_object& cone = r.cone("Cone");
    r.bump(cone);
    r.bump(cone);
    r.bump(cone);
    EXPECT_EQ(r.hits->starscount, 3);
    EXPECT_FALSE(r.hits->image_stars[0]->active_self());
}

TEST(obstacle_hits, a_touch_shows_the_warning_set_and_the_cone_blinks_every_half_second) {
    car_rig r;
    engine::scene_object& cone = r.cone("Cone");
    r.bump(cone);
    EXPECT_EQ(car_rig::shown(cone), r.warning);
    EXPECT_EQ(r.hits->orignal_material, r.own);
    // The checks fall one frame after 0.5, 1.0 and 1.5 s, and find own, warning and own again.
    r.seconds(0.5 + frame);
    EXPECT_EQ(car_rig::shown(cone), r.own);
    r.seconds(0.5);
    EXPECT_EQ(car_rig::shown(cone), r.warning);
    r.seconds(0.5);
    EXPECT_EQ(car_rig::shown(cone), r.own);
}

// A touch while the cone shows the warning set keeps its own materials, so it still returns to them; also when
// the scene gave an empty warning set.
TEST(obstacle_hits, a_touch_in_mid_blink_keeps_the_cones_own_materials) {
    for (const bool empty_warning : {false, true}) {
        SCOPED_TRACE(empty_warning ? "empty warning set" : "warning set");
        car_rig r;
        // The assignment runs right to left, so the rig's list and the counter's become empty
        // together and comparing with r.warning stays valid.
        if (empty_warning) r.hits->override_material = r.warning = {};
        engine::scene_object& cone = r.cone("Cone");
        r.bump(cone);
        r.seconds(1.0 + frame); // own at 0.5 s, warning again at 1.0 s
        ASSERT_EQ(car_rig::shown(cone), r.warning);
        // The cone shows the warning set at this moment. Storing the shown materials now would
        // lose its own ones, and both halves of the blink would look the same.
        r.bump(cone);
        EXPECT_EQ(r.hits->orignal_material, r.own);
        bool seen_own = false;
        // Sixty frames make one second, or two half-second swaps, so the cone's own set has to
        // turn up whatever the phase of the blink.
        for (int f = 0; f < 60; ++f) {
            r.seconds(frame);
            seen_own = seen_own || car_rig::shown(cone) == r.own;
        }
        EXPECT_TRUE(seen_own);
    }
}

// Touches of one cone in quick succession do not speed up its blinking; a second cone blinks on its own.
TEST(obstacle_hits, each_obstacle_blinks_on_one_chain) {
    car_rig r;
    engine::scene_object& a = r.cone("A");
    engine::scene_object& b = r.cone("B");
    r.bump(a);
    r.seconds(0.1);
    r.bump(a);
    r.bump(a);
    r.seconds(0.1);
    r.bump(b);
    int swaps_a = 0, own_b = 0;
    // Taken by value, to keep the previous frame's list for the comparison after the next step.
    material_list last = car_rig::shown(a);
    for (int f = 0; f < 120; ++f) { // 2 s
        r.seconds(frame);
        if (car_rig::shown(a) != last) ++swaps_a;
        last = car_rig::shown(a);
        own_b += car_rig::shown(b) == r.own;
    }
    // One change per half second gives four in the 2 s window.
    EXPECT_EQ(swaps_a, 4);
    // The second cone shows its own set for half of the 120 frames, which is 60; the margin of 2
    // allows for the frame on which a swap lands.
    EXPECT_NEAR(own_b, 60, 2);
}

TEST(obstacle_hits, a_destroyed_obstacle_ends_its_chain) {
    car_rig r;
    engine::scene_object& cone = r.cone("Cone");
    r.bump(cone);
    r.world.destroy(cone);
    // Long enough to pass the swaps due at 0.5 s and 1.0 s, so a chain that outlived its cone
    // would still have a call pending here.
    r.seconds(1.2);
    EXPECT_FALSE(r.hits->is_invoking("swap_material"));
    EXPECT_FALSE(r.hits->is_invoking("swap_material2"));
}

TEST(obstacle_hits, an_obstacle_without_a_renderer_does_not_blink) {
    car_rig r;
    engine::scene_object& post = r.world.create_object("Post");
    post.set_tag("Hurdles");
    r.bump(post);
    EXPECT_EQ(r.hits->starscount, 1);
    // The touch counts, but there are no materials to remember and no swap is scheduled.
    EXPECT_TRUE(r.hits->orignal_material.empty());
    EXPECT_FALSE(r.hits->is_invoking("swap_material"));
}

TEST(obstacle_hits, calls_by_name_without_an_obstacle_act_on_the_last_touched_one) {
    car_rig r;
    engine::scene_object& cone = r.cone("Cone");
    r.bump(cone);
    // The bump left the warning set showing, so swap_material has a visible change to make;
    // swap_material2 then puts the warning back. With no argument both have to fall back on the
    // obstacle held in hurdles.
    ASSERT_TRUE(r.hits->call("swap_material"));
    EXPECT_EQ(car_rig::shown(cone), r.own);
    ASSERT_TRUE(r.hits->call("swap_material2"));
    EXPECT_EQ(car_rig::shown(cone), r.warning);
    // The argument is a star's index counted from 0, so 2 hides the third star although there was
    // one touch.
    ASSERT_TRUE(r.hits->call("stars", 2));
    EXPECT_FALSE(r.hits->image_stars[2]->active_self());
}

TEST(obstacle_hits, a_barrier_touch_vibrates_twice_and_pauses_its_animator_for_three_seconds) {
    car_rig r;
    engine::scene_object& gate = r.barrier("Gate");
    gate.add_component<engine::box_collider>().set_trigger(true);
    // The count is read from the current application and not from the rig, so the test compares
    // the difference and not the total.
    const int before = engine::application::current().vibrations();
    r.enter(gate);
    EXPECT_EQ(engine::application::current().vibrations() - before, 2);
    auto* anim = gate.get_component<engine::animator>();
    EXPECT_FALSE(anim->enabled());
    EXPECT_EQ(r.hits->barrier.get(), &gate);
    // 2.9 s is just short of the resume and the further 0.2 s reaches 3.1 s, just past it.
    r.seconds(2.9);
    EXPECT_FALSE(anim->enabled());
    r.seconds(0.2);
    EXPECT_TRUE(anim->enabled());
}

// Two barriers touched within 3 s both run again, each 3 s after its own touch.
TEST(obstacle_hits, two_barriers_touched_close_together_both_resume) {
    car_rig r;
    engine::scene_object& first = r.barrier("First");
    first.add_component<engine::box_collider>().set_trigger(true);
    engine::scene_object& second = r.barrier("Second");
    second.add_component<engine::box_collider>().set_trigger(true);
    r.enter(first);
    r.seconds(1);
    r.enter(second);
    // Now 3.1 s after the first touch and 2.1 s after the second. A resume has to remember its own
    // barrier, or the first would stay paused; one second later the second is due as well.
    r.seconds(2.1);
    EXPECT_TRUE(first.get_component<engine::animator>()->enabled());
    EXPECT_FALSE(second.get_component<engine::animator>()->enabled());
    r.seconds(1);
    EXPECT_TRUE(second.get_component<engine::animator>()->enabled());
}

TEST(obstacle_hits, a_barrier_without_animator_still_counts_and_vibrates_twice) {
    car_rig r;
    engine::scene_object& gate = r.barrier("Gate", false);
    gate.add_component<engine::box_collider>().set_trigger(true);
    const int before = engine::application::current().vibrations();
    r.enter(gate);
    EXPECT_EQ(engine::application::current().vibrations() - before, 2);
    EXPECT_EQ(r.hits->starscount, 1);
    // The field stays empty when there is no animator to resume, though the touch itself is
    // counted.
    EXPECT_FALSE(r.hits->barrier);
}

// The fourth touch freezes the car and calls the fail entry 3 s later, once, however many touches follow.
TEST(obstacle_hits, the_fail_entry_runs_once_per_level) {
    car_rig r;
    auto& ui = r.world.create_object("UiManager").add_component<UiManagerParking>();
    ui.FailPannel = r.fail_panel;
    engine::scene_object& cone = r.cone("Cone");
    for (int i = 0; i < 4; ++i) r.bump(cone);
    EXPECT_TRUE(r.hits->fail_effects->active_self());
    EXPECT_FALSE(r.hits->hit_effects->active_self());
    EXPECT_FALSE(r.vehicle.child(7)->active_self());
    EXPECT_TRUE(r.vehicle.get_component<engine::rigid_body>()->is_kinematic());
    // Touches five and six come 1 s into the delay. The next 2.1 s end 3.1 s after the fourth
    // touch, so the panel shows that they did not push the entry back.
    r.seconds(1);
    r.bump(cone);
    r.bump(cone);
    r.seconds(2.1);
    EXPECT_TRUE(r.fail_panel.active_self());
    EXPECT_FALSE(r.hits->fail_effects->active_self());
    EXPECT_EQ(r.world.time().time_scale, 0.0f);
    // Nothing calls it again.
    r.fail_panel.set_active(false);
    // The fail entry stopped time. With the scale back at 1, a second entry from the touches at 1
    // s would come due within the next 5 s and show the panel again.
    r.world.set_time_scale(1);
    r.seconds(5);
    EXPECT_FALSE(r.fail_panel.active_self());
    EXPECT_EQ(r.hits->starscount, 6);
}

TEST(obstacle_hits, the_motorbike_freezes_its_own_marker_and_the_body_above_it) {
    rig<FailBikeParking> r;
    auto& ui = r.world.create_object("UiManager").add_component<UiManagerBikeParking>();
    ui.FailPannel = r.fail_panel;
    // The counter sits on a child of the body's object here: the body is found on the nearest parent.
    engine::scene_object& root = r.world.create_object("BikeRoot");
    auto& body = root.add_component<engine::rigid_body>();
    r.vehicle.transform().set_parent(&root.transform(), true);
    // With the vehicle's own body gone, the nearest one is on BikeRoot. The flush completes the
    // removal before the first touch.
    r.world.destroy(*r.vehicle.get_component<engine::rigid_body>());
    r.world.flush_destroyed();
    engine::scene_object& cone = r.cone("Cone");
    for (int i = 0; i < 4; ++i) r.bump(cone);
    // Bike_2 is the motorbike's marker; child 7, which the car's counter hides, must stay active.
    EXPECT_FALSE(r.vehicle.child(0)->child(2)->active_self());
    EXPECT_TRUE(r.vehicle.child(7)->active_self());
    EXPECT_TRUE(body.is_kinematic());
    r.seconds(3.1);
    EXPECT_TRUE(r.fail_panel.active_self());
}

TEST(obstacle_hits, without_a_ui_manager_the_failure_only_logs) {
    car_rig r;
    engine::scene_object& cone = r.cone("Cone");
    for (int i = 0; i < 4; ++i) r.bump(cone);
    // The fail entry comes due at 3 s and finds no manager, so the panel stays hidden.
    r.seconds(3.1);
    EXPECT_FALSE(r.fail_panel.active_self());
}

} // namespace
