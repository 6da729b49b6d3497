// Scripted movers and level props: the scripted vehicle's one drive, the ship's patrol, ram and sinking, the
// pointer and its radio lines, rotors and wheels, the checkpoint, the car's colour by level, the truck ramp, the
// ramp-jump picture and the sliding doors.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/app/log.h"
#include "engine/audio/audio_source.h"
#include "engine/core/world.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/store/active_store.h"
#include "engine/store/memory_store.h"
#include "missions/HelicopterAdjustScript.h"
#include "missions/HelicopterRotate.h"
#include "missions/LookatTarget.h"
#include "missions/ObjectWaypointScript.h"
#include "missions/RotateWheels.h"
#include "missions/VehicleMovingScript.h"
#include "missions/changematerial.h"
#include "missions/checkpoint.h"
#include "missions/doorclose.h"
#include "missions/rampjump.h"
#include "missions/truckanimation.h"
#include "services/car_controller.h"
#include "services/drone_camera.h"
#include "services/sound_player.h"
#include "shell/GenericEventsScript.h"
#include "shell/UiManager.h"
#include "support/scene_host.h"

namespace {

// Fifty steps make a second; times and distances in these tests are reached to within about one
// such step, hence their tolerances.
constexpr float frame = 0.02f;

struct movers : ::testing::Test {
    movers() {
        // The number acts as the clip's length in seconds. The radio test counts on it: a
        // three-second line keeps the channel busy while the next one is asked for.
        sounds.clips().add("Ship_Explosion", 2);
        sounds.clips().add("Police_BackUp", 3);
        sounds.clips().add("Police_Mid_Response", 3);
        // The name arrives as a view and is copied into a string, so `heard` stays valid after the
        // call. Tests read it as the ordered list of sounds played so far.
        sounds.on_sound_played.add([this](services::sound_kind, std::string_view name) { heard.emplace_back(name); });
    }
    engine::world& w() { return host.world(); }
    engine::transform& point(engine::vec3 p) {
        engine::scene_object& o = w().create_object("Point");
        o.transform().set_position(p);
        return o.transform();
    }
    // The collider is handed straight to on_trigger_enter or on_trigger_exit, so these tests check
    // what a script does with a visitor, without needing a physical overlap. A parent lets it
    // stand for one part of a vehicle.
    engine::collider& visitor(const char* tag, engine::scene_object* parent = nullptr) {
        engine::scene_object& o = w().create_object("Visitor", parent);
        o.set_tag(tag);
        return o.add_component<engine::box_collider>(engine::vec3{1, 1, 1});
    }
    // Steps the world directly by game frames. The small margin absorbs the rounding that builds
    // up in `t`; without it a sum just under `seconds` would add one more step. run(0.1f) makes
    // five steps.
    void run(float seconds) {
        for (float t = 0; t < seconds - 1e-4f; t += frame) w().step(frame);
    }

    // The order matters: `sounds` is bound while the members initialise, so the host must already
    // stand by then and instance() must return a player.
    support::scene_host host{support::first_start::skipped};
    services::sound_player& sounds = *services::sound_player::instance();
    std::vector<std::string> heard;
};

TEST_F(movers, a_one_point_route_is_driven_once_its_events_rise_and_it_stops_then_again_after_a_switch) {
    engine::scene_object& car = w().create_object("ScriptedCar");
    // The car stays off until its route, speeds and listeners are set, so switching it on starts a
    // fully configured drive.
    car.set_active(false);
    auto& events = car.add_component<GenericEventsScript>();
    int generic = 0, ends = 0;
    events.GenericEvent.add_listener([&] { ++generic; });
    auto& drive = car.add_component<VehicleMovingScript>();
    drive.path = {point({0, 0, 4})};
    drive.movementSpeed = 4;
    drive.rotationSpeed = 360;
    drive.OnEndReached.add_listener([&] { ++ends; });
    car.set_active(true);
    // The route is 4 m at 4 m/s, one second. At 1.1 s the car has arrived but the end event, due a
    // second later, has not risen; the next run takes the clock to 2.1 s, just past it.
    run(1.1f);
    EXPECT_EQ(generic, 1);
    EXPECT_EQ(ends, 0) << "a second after the end";
    EXPECT_FALSE(drive.CanMove);
    EXPECT_NEAR(car.transform().position().z, 4, 0.1f);
    run(1.0f);
    EXPECT_EQ(ends, 1);
    // Two idle seconds show that neither event repeats and that the car does not set off again by
    // itself.
    run(2);
    EXPECT_EQ(generic, 1);
    EXPECT_EQ(ends, 1);
    EXPECT_NEAR(car.transform().position().z, 4, 0.1f) << "it stays at the last point";

    // The car goes back to the start so that the second drive has the full 4 m to cover. Switching
    // it off and on is what restarts the route, and 2.2 s covers the one-second drive and the
    // one-second wait, so both counters reach two.
    car.transform().set_position({0, 0, 0});
    car.set_active(false);
    car.set_active(true);
    run(2.2f);
    EXPECT_EQ(generic, 2);
    EXPECT_EQ(ends, 2);
}

TEST_F(movers, an_index_beyond_the_route_starts_it_again_from_the_first_point) {
    engine::scene_object& car = w().create_object("ScriptedCar");
    auto& drive = car.add_component<VehicleMovingScript>();
    drive.path = {point({0, 0, 10}), point({10, 0, 10})};
    // The valid indices here are 0 and 1.
    drive.currentPathIndex = 2; // one past the last, as a designer may leave it
    drive.movementSpeed = 1;
    w().step(frame);
    EXPECT_EQ(drive.currentPathIndex, 0);
    // One step at 1 m/s is only 0.02 m, so the direction is checked and not the distance. The
    // first point lies straight along z; a car heading for the second would also gain x.
    EXPECT_GT(car.transform().position().z, 0) << "heading for the first point";
    EXPECT_NEAR(car.transform().position().x, 0, 1e-4);
}

// Adds a ship on a square route of 10 m sides, starting on the last point of its own loop. The
// members below are initialised after the movers base and before this constructor's body, so w()
// already works for them, and `ship_object` must stay above `ship`, which is added to it.
struct ship_fixture : movers {
    ship_fixture() {
        ship_object.transform().set_position({0, 0, 0});
        ship.path = {point({10, 0, 0}), point({10, 0, 10}), point({0, 0, 10}), point({0, 0, 0})};
        ship.movementSpeed = 5;
        ship.rotationSpeed = 720;
        auto& hull = w().create_object("Hull", &ship_object).add_component<engine::mesh_renderer>();
        // White paint with emission on gives the wreck two visible things to change: the tests
        // look for black and for the keyword gone.
        paint->set_main_colour({1, 1, 1, 1});
        paint->enable_keyword("_EMISSION");
        hull.set_shared_material(paint);
        ship.AllMeshes = {hull};
        ship.particle = w().create_object("Explosion");
        // The explosion starts hidden, so finding it active later proves that the ram showed it.
        ship.particle->set_active(false);
    }
    std::shared_ptr<engine::material> paint = std::make_shared<engine::material>("ShipPaint");
    engine::scene_object& ship_object = w().create_object("Ship");
    ObjectWaypointScript& ship = ship_object.add_component<ObjectWaypointScript>();
};

TEST_F(ship_fixture, the_ship_patrols_its_loop_and_a_ram_sinks_it_ten_metres_once) {
    // Four seconds at 5 m/s are 20 m, two sides of the square, which puts the ship at the opposite
    // corner.
    run(4);
    EXPECT_NEAR((ship_object.transform().position() - engine::vec3{10, 0, 10}).length(), 0, 0.3f);
    run(4); // 40 m of loop at 5 m/s: once round
    EXPECT_LT(ship_object.transform().position().length(), 0.3f);
    EXPECT_EQ(ship.currentPathIndex, 0) << "on to the first point again";
    // Neither tagged as the player nor part of a car, so it must leave `Once` set. `Once` is true
    // while the ship can still be sunk and goes false with the ram.
    engine::collider& cone = visitor("Untagged");
    ship.on_trigger_enter(cone);
    EXPECT_TRUE(ship.Once) << "not the player";
    engine::scene_object& car = w().create_object("PlayerCar");
    car.add_component<services::car_controller>();
    // The bumper itself is untagged; it counts as the player only through the car_controller on
    // its parent. The later visitor tagged Player has no such parent, yet is ignored only because
    // the ship has already been hit.
    engine::collider& bumper = visitor("Untagged", &car);
    const engine::vec3 hit_at = ship_object.transform().position();
    ship.on_trigger_enter(bumper);
    EXPECT_FALSE(ship.Once);
    EXPECT_TRUE(ship.particle->active_self());
    EXPECT_EQ(heard, (std::vector<std::string>{"Ship_Explosion"}));
    auto& hull = *ship.AllMeshes[0];
    // The wreck's colour sits on the renderer's own material instance. Writing to the shared asset
    // would blacken whatever else wears the same paint, which the check on `paint` below rules
    // out.
    EXPECT_EQ(hull.material_instance()->main_colour(), engine::colour::black());
    EXPECT_FALSE(hull.material_instance()->is_keyword_enabled("_EMISSION"));
    EXPECT_EQ(paint->main_colour(), (engine::colour{1, 1, 1, 1})) << "the paint asset itself stays";
    ship.on_trigger_enter(visitor("Player"));
    EXPECT_EQ(heard.size(), 1u) << "a second ram does nothing";
    // The ship sinks at 3 m/s, so two seconds give 6 m. Its x must hold, which shows that the
    // patrol stops at the hit.
    run(2);
    EXPECT_NEAR(ship_object.transform().position().y, -6, 0.1f);
    EXPECT_NEAR(ship_object.transform().position().x, hit_at.x, 1e-4f) << "it sinks straight down";
    // At that rate five more seconds would reach -21. The exact -10 shows that the depth is
    // clamped and not merely passed by the last step.
    run(5);
    EXPECT_FLOAT_EQ(ship_object.transform().position().y, -10) << "stops DownHeight below where it was rammed";
}

// The switch takes the same way down as a ram, 3 m in the first second, and uses up `Once`, but it
// plays nothing. It also clears itself, so it acts as a trigger and not as a state.
TEST_F(ship_fixture, the_debug_switch_sinks_it_without_sounds_once) {
    ship.DebugDestruction = true;
    run(1);
    EXPECT_FALSE(ship.DebugDestruction);
    EXPECT_FALSE(ship.Once);
    EXPECT_TRUE(heard.empty());
    EXPECT_NEAR(ship_object.transform().position().y, -3, 0.1f);
}

TEST_F(movers, the_pointer_turns_about_the_vertical_only_and_radio_lines_wait_for_silence) {
    engine::scene_object& pointer = w().create_object("Pointer");
    auto& arrow = w().create_object("DummyArrow", &pointer).transform();
    auto& look = pointer.add_component<LookatTarget>();
    // The target is 10 m away and 10 m up, so a pointer that aimed straight at it would tilt by 45
    // degrees. The full distance is the root of 200, about 14.14 m.
    look.Target = point({10, 10, 0});
    look.DummyArrow = arrow;
    // Called by hand once Target is set, because the distance is read right below, before the
    // world has made a step.
    look.on_create();
    EXPECT_FLOAT_EQ(look.InstructionTime, 7);
    EXPECT_NEAR(look.TotalDistance, std::sqrt(200.0f), 1e-3);
    run(0.1f);
    EXPECT_NEAR(pointer.transform().forward().x, 1, 1e-3);
    EXPECT_NEAR(pointer.transform().forward().y, 0, 1e-4) << "yaw only";

    w().set_time_scale(0);
    // The number is the delay in real seconds. The line has to start between 1.9 and 2.1 s
    // although the time scale is zero.
    look.call("GiveInstructionsDelay", 2);
    run(1.9f);
    EXPECT_TRUE(heard.empty());
    run(0.2f);
    EXPECT_EQ(heard, (std::vector<std::string>{"Police_BackUp"})) << "after two real seconds, also while paused";
    // Asked for at 2.1 s and due at 3.1 s, when the three-second line begun at about 2 s is still
    // playing. It must not sound over it.
    look.call("GiveResponseMidReached", 1);
    run(1.1f);
    EXPECT_EQ(heard.size(), 1u) << "the channel still plays the last line";
    // The clock reaches 5.2 s, past the end of the first line at about 5 s, so the request with no
    // delay finds a silent channel.
    run(2);
    look.call("GiveResponseMidReached", 0);
    run(0.1f);
    EXPECT_EQ(heard.back(), "Police_Mid_Response");
}

TEST_F(movers, rotors_turn_on_game_time_and_wheels_on_real_time_until_stopped) {
    engine::scene_object& heli = w().create_object("Helicopter");
    engine::scene_object& rotor = w().create_object("Rotor", &heli);
    auto& spin = heli.add_component<HelicopterRotate>();
    spin.elisa = {rotor};
    spin.rotationSpeed = 90;
    engine::scene_object& wheel = w().create_object("Wheel");
    auto& wheels = wheel.add_component<RotateWheels>();
    wheels.Speed = {30, 0, 0};
    // Half a second at 90 degrees per second gives the 45 checked below.
    run(0.5f);
    EXPECT_NEAR(std::fabs(engine::quat::angle(rotor.transform().local_rotation(), engine::quat::identity())), 45, 0.5f);
    w().set_time_scale(0);
    // With the scale at zero the rotor must not move at all, so its rotation is compared exactly,
    // while the wheel has to gain its 30 degrees in one real second.
    const engine::quat held = rotor.transform().local_rotation();
    const engine::quat before = wheel.transform().rotation();
    run(1);
    EXPECT_EQ(rotor.transform().local_rotation(), held) << "rotors stand while paused";
    EXPECT_NEAR(engine::quat::angle(before, wheel.transform().rotation()), 30, 0.5f);
    wheel.get_component<RotateWheels>()->call("StopWheelsRotate");
    const engine::quat stopped = wheel.transform().rotation();
    run(1);
    EXPECT_EQ(wheel.transform().rotation(), stopped);
}

TEST_F(movers, the_helicopter_adjuster_gives_the_camera_its_offset) {
    auto& ui = w().create_object("UiManager").add_component<UiManager>();
    auto& camera = w().create_object("HelicopterCamera").add_component<services::drone_camera>();
    ui.HelicopterCamera = camera;
    engine::scene_object& heli = w().create_object("Helicopter");
    // The offset is handed over when the helicopter is switched on, with no step in between. The
    // camera must therefore be known to UiManager, and the offset set, before that.
    heli.set_active(false);
    heli.add_component<HelicopterAdjustScript>().PositonBehindDrone = {0, 4, -12};
    heli.set_active(true);
    EXPECT_EQ(camera.offset_behind, (engine::vec3{0, 4, -12}));
}

TEST_F(movers, a_checkpoint_switches_itself_off_at_the_first_entry_of_any_collider) {
    engine::scene_object& gate = w().create_object("Checkpoint");
    // The sound sits on an object of its own, so it goes on playing when the gate switches itself
    // off.
    auto& sound = w().create_object("CheckpointSound").add_component<engine::audio_source>();
    sound.set_clip(std::make_shared<engine::audio_clip>("Ding", 1));
    gate.add_component<checkpoint>().CheckPointSound = sound;
    gate.get_component<checkpoint>()->on_trigger_enter(visitor("Untagged"));
    EXPECT_FALSE(gate.active_self());
    EXPECT_TRUE(sound.is_playing());
}

TEST_F(movers, the_parked_car_takes_its_bands_colour_on_its_own_copy_of_the_paint) {
    struct row {
        int level;
        const char* colour; // empty: unchanged
    };
    // The rows sit on both sides of several band edges: 4 and 5, 14 and 15, 29 and 30, 49 and 50.
    // Green serves two separate bands, so a level cannot be told from its colour. Levels outside 0
    // to 49, like -1 and 50 here, leave the paint alone.
    const row rows[] = {{0, "grey"},   {4, "grey"},    {5, "green"},  {14, "black"}, {15, "orange"},
                        {24, "pink"},  {29, "yellow"}, {30, "purple"}, {39, "red"},  {44, "blue"},
                        {49, "green"}, {50, ""},       {-1, ""}};
    auto paint = std::make_shared<engine::material>("CarPaint");
    engine::scene_object& other = w().create_object("OtherCar");
    auto& other_body = other.add_component<engine::mesh_renderer>();
    // A second car wears the same paint and is never recoloured; it shows that the change stays on
    // the one body.
    other_body.set_shared_material(paint);
    for (const row& r : rows) {
        // Stored before the car is created, so its script finds this row's level when the single
        // step below runs it.
        host.store().set_int("CarParking", r.level);
        engine::scene_object& car = w().create_object("Car");
        auto& body = w().create_object("Body", &car).add_component<engine::mesh_renderer>();
        body.set_shared_material(paint);
        auto& recolour = car.add_component<changematerial>();
        recolour.orignalmaterial = paint;
        // Each colour's material gets a shader named after it, so the result can be recognised by
        // shader name even if the body wears a copy. Only the first pair spells out its type; the
        // others take theirs from it.
        for (auto [field, name] : {std::pair{&recolour.grey_material, "grey"}, {&recolour.green_material, "green"},
                                   {&recolour.red_material, "red"}, {&recolour.orange_material, "orange"},
                                   {&recolour.pink_material, "pink"}, {&recolour.black_material, "black"},
                                   {&recolour.purple_material, "purple"}, {&recolour.yellow_material, "yellow"},
                                   {&recolour.blue_material, "blue"}}) {
            *field = std::make_shared<engine::material>(name, std::string("Colour/") + name);
        }
        w().step(frame);
        const std::string shader = body.shared_material()->shader();
        if (*r.colour == '\0')
            EXPECT_EQ(body.shared_material(), paint) << r.level;
        else
            EXPECT_EQ(shader, std::string("Colour/") + r.colour) << r.level;
        // Each row ends with its car removed, so the next one starts with a new car in the shared
        // paint.
        w().destroy(car);
    }
    EXPECT_EQ(paint->shader(), "Standard") << "the shared paint keeps its colour";
    EXPECT_EQ(other_body.shared_material(), paint);
}

TEST_F(movers, the_truck_ramp_holds_the_vehicle_a_second_and_closes_itself) {
    engine::scene_object& vehicle = w().create_object("PlayerVehicle");
    auto& rb = vehicle.add_component<engine::rigid_body>();
    engine::scene_object& plank = w().create_object("TruckPlank");
    auto& ramp = plank.add_component<engine::animator>();
    engine::scene_object& trigger = w().create_object("TruckTrigger");
    auto& truck = trigger.add_component<truckanimation>();
    truck.player = vehicle;
    truck.truckplank = plank;
    // One step lets the new components start before the trigger is called.
    w().step(frame);
    truck.on_trigger_enter(visitor("Untagged"));
    EXPECT_FALSE(ramp.get_bool("slide"));
    truck.on_trigger_enter(visitor("Player"));
    EXPECT_TRUE(ramp.get_bool("slide"));
    EXPECT_TRUE(rb.is_kinematic());
    // Two checks bracket the hold: at 0.9 s the body is still kinematic, at 1.1 s it is free again
    // and the trigger is off, so it cannot catch the vehicle a second time.
    run(0.9f);
    EXPECT_TRUE(rb.is_kinematic());
    run(0.2f);
    EXPECT_FALSE(rb.is_kinematic());
    EXPECT_FALSE(trigger.active_self());
}

TEST_F(movers, a_ramp_jump_shows_one_picture_for_two_seconds) {
    engine::scene_object& ramp = w().create_object("RampJump");
    auto& jump = ramp.add_component<rampjump>();
    for (int i = 0; i < 3; ++i) {
        engine::scene_object& picture = w().create_object("Picture" + std::to_string(i));
        picture.set_active(false);
        jump.Girl.push_back(picture);
    }
    jump.on_trigger_enter(visitor("Untagged"));
    run(0.1f);
    for (const auto& p : jump.Girl) EXPECT_FALSE(p->active_self());
    jump.on_trigger_enter(visitor("Player"));
    // `checkgirl` is the index of the chosen picture. Any of the three is accepted; what matters
    // is that the index is in range, that exactly one picture is on and that it is the indexed
    // one.
    ASSERT_GE(jump.checkgirl, 0);
    ASSERT_LT(jump.checkgirl, 3);
    int shown = 0;
    for (const auto& p : jump.Girl) shown += p->active_self();
    EXPECT_EQ(shown, 1);
    EXPECT_TRUE(jump.Girl[static_cast<std::size_t>(jump.checkgirl)]->active_self());
    run(2.1f);
    for (const auto& p : jump.Girl) EXPECT_FALSE(p->active_self());
    // With an empty list there is no valid index to choose, so the call has to return without
    // touching the list.
    rampjump& empty = w().create_object("Empty").add_component<rampjump>();
    empty.on_trigger_enter(visitor("Player")); // no pictures: nothing to show
}

TEST_F(movers, sliding_doors_open_for_anything_and_say_so) {
    engine::scene_object& left = w().create_object("LeftDoor");
    auto& left_anim = left.add_component<engine::animator>();
    engine::scene_object& right = w().create_object("RightDoor");
    auto& right_anim = right.add_component<engine::animator>();
    auto& doors = w().create_object("Doors").add_component<doorclose>();
    doors.leftdoor = left;
    doors.rightdoor = right;
    w().step(frame);
    // The capture begins after the first step, so the messages found below come from the two
    // trigger calls.
    engine::log_capture log;
    doors.on_trigger_enter(visitor("Untagged"));
    EXPECT_TRUE(left_anim.get_bool("slide"));
    EXPECT_TRUE(right_anim.get_bool("slide"));
    doors.on_trigger_exit(visitor("Player"));
    EXPECT_FALSE(left_anim.get_bool("slide"));
    EXPECT_TRUE(log.contains("Animation play"));
    EXPECT_TRUE(log.contains("Animation exit"));
}

} // namespace
