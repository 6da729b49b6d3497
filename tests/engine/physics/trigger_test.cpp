/*
 * Checks when trigger enters and exits are delivered, to whom and in which order. The fixture sets
 * up one trigger zone and one ball with a body, both with recorders that write to a shared
 * journal. A test moves, switches off or destroys one side, steps, and compares the journal;
 * take() returns the entries and empties it, so each comparison covers what came since the last.
 * Stays are counted on the recorder and do not appear in the journal.
 */
#include "physics_fixture.h"

namespace physics_test {
namespace {

class triggers : public physics_fixture {
public:
    // A 2 m trigger cube at the origin and a gravity-free ball with a body, `gap` metres along x.
    triggers() {
        // The cube reaches from -1 to 1, so the ball of radius 0.5 overlaps it while its centre is
        // between -1.5 and 1.5. At -3 it starts clear of it.
        zone = &box("zone", {}, {2, 2, 2});
        zone->set_trigger(true);
        record(zone->object(), "zone");
        ball = &sphere("ball", {-3, 0, 0}, 0.5f);
        body = &body_on(*ball);
        body->set_use_gravity(false);
        record(ball->object(), "ball");
    }
    engine::box_collider* zone = nullptr;
    engine::sphere_collider* ball = nullptr;
    engine::rigid_body* body = nullptr;
};

TEST_F(triggers, a_body_passing_through_enters_and_leaves_once) {
    body->set_velocity({3, 0, 0});
    // The ball touches after 0.5 s, leaves after 1.5 s and is at about x = 6 in the end, so the
    // run covers the whole passage.
    run(3.0);
    EXPECT_EQ(journal, (list{"zone:trigger_enter:ball", "ball:trigger_enter:zone", "zone:trigger_exit:ball",
                             "ball:trigger_exit:zone"}));
    // 3 m of overlap at 3 m/s: about one second of stays on each side.
    auto* zone_rec = zone->object().get_component<contact_recorder>();
    // 1 s of overlap at 0.02 s a step is 50 stays; the slack covers the steps at both ends.
    EXPECT_NEAR(zone_rec->stays, 50, 3);
}

TEST_F(triggers, switching_the_entering_object_off_inside_gives_both_sides_the_exit) {
    ball->transform().set_position({0.5f, 0, 0});
    run(0.1);
    EXPECT_EQ(take(), (list{"zone:trigger_enter:ball", "ball:trigger_enter:zone"}));
    ball->object().set_active(false);
    EXPECT_TRUE(take().empty()) << "exits wait for the next physics step";
    w.step(frame);
    EXPECT_EQ(take(), (list{"zone:trigger_exit:ball", "ball:trigger_exit:zone"}))
        << "the switched-off object's components hear their exit too";
    // Further steps must not repeat the exit while the object stays off.
    run(0.5);
    EXPECT_TRUE(take().empty());
    ball->object().set_active(true);
    w.step(frame);
    EXPECT_EQ(take(), (list{"zone:trigger_enter:ball", "ball:trigger_enter:zone"})) << "a new touch";
}

TEST_F(triggers, switching_only_the_collider_off_and_on_within_a_frame_changes_nothing) {
    ball->transform().set_position({0.5f, 0, 0});
    run(0.1);
    take();
    // No step runs between off and on, so the pair is still there when the next step looks, and
    // neither an exit nor a second enter is due.
    ball->set_enabled(false);
    ball->set_enabled(true);
    run(0.1);
    EXPECT_TRUE(take().empty());
}

TEST_F(triggers, a_collider_destroyed_inside_gives_the_other_side_its_exit_once) {
    ball->transform().set_position({0.5f, 0, 0});
    run(0.1);
    take();
    w.destroy(ball->object());
    w.step(frame);
    // The ball's recorder went with its object, so one line is left where a switch-off gives two.
    EXPECT_EQ(take(), (list{"zone:trigger_exit:ball"})) << "delivered at the destruction step, once";
    run(0.5);
    EXPECT_TRUE(take().empty());
}

TEST_F(triggers, a_trigger_destroyed_around_a_body_gives_the_body_its_exit_once) {
    ball->transform().set_position({0.5f, 0, 0});
    run(0.1);
    take();
    w.destroy(*zone); // the component alone: the zone object's other components still hear it
    w.step(frame);
    // The zone's recorder is a separate component and survives its collider. The ball's side comes
    // first here, unlike in the other exits.
    EXPECT_EQ(take(), (list{"ball:trigger_exit:zone", "zone:trigger_exit:ball"}));
    run(0.5);
    EXPECT_TRUE(take().empty());
}

TEST_F(triggers, pairs_need_a_rigid_body_and_kinematic_counts) {
    // Leaves the ball as a bare collider, overlapping the zone without any body on either side.
    w.destroy(*body);
    ball->transform().set_position({0.5f, 0, 0});
    run(0.2);
    EXPECT_TRUE(take().empty()) << "two static colliders never pair";
    auto& kinematic = ball->object().add_component<engine::rigid_body>();
    kinematic.set_kinematic(true);
    w.step(frame);
    EXPECT_EQ(take(), (list{"zone:trigger_enter:ball", "ball:trigger_enter:zone"}));
    // Two triggers pair too, as long as a body takes part.
    ball->set_trigger(true);
    w.step(frame);
    // The journal was emptied above, so an exit here would mean the pair was dropped and formed
    // anew when the ball became a trigger.
    EXPECT_EQ(count("zone:trigger_exit:ball"), 0) << "a trigger pair stays a trigger pair";
}

TEST_F(triggers, calls_reach_switched_off_components_and_the_body_object) {
    // The ball's collider on a child of the body's object.
    auto& car = object_at("car", {-3, 0, 0});
    // The body sits on the parent and the collider on the child. Moving the car carries the sensor
    // into the zone.
    auto& car_body = car.add_component<engine::rigid_body>();
    car_body.set_use_gravity(false);
    auto& sensor = w.create_object("sensor", &car);
    sensor.add_component<engine::sphere_collider>(0.3f);
    record(car, "car");
    record(sensor, "sensor").set_enabled(false);
    zone->object().get_component<contact_recorder>()->set_enabled(false);
    // The fixture's ball has no part in this test.
    w.destroy(ball->object());
    car.transform().set_position({0, 0, 0});
    w.step(frame);
    // The zone hears the collider's object as the other side, not the car. The car is told as the
    // body's owner, after both colliders' objects, and the disabled recorders still hear their
    // calls.
    EXPECT_EQ(take(), (list{"zone:trigger_enter:sensor", "sensor:trigger_enter:zone", "car:trigger_enter:zone"}));
}

TEST_F(triggers, the_layer_matrix_keeps_layers_apart) {
    zone->object().set_layer(8);
    ball->object().set_layer(9);
    pw.set_layers_collide(8, 9, false);
    ball->transform().set_position({0.5f, 0, 0});
    run(0.2);
    EXPECT_TRUE(take().empty());
    // Set as (8, 9) and read as (9, 8): the order of the layers does not matter. It is set back in
    // the reversed order below.
    EXPECT_FALSE(pw.layers_collide(9, 8));
    pw.set_layers_collide(9, 8, true);
    w.step(frame);
    // One enter for each side, although the ball has not moved since the layers were kept apart.
    EXPECT_EQ(take().size(), 2u);
}

} // namespace
} // namespace physics_test
