/*
 * Adds the moving and triggered extras of the driving scenes: the city's boat, bus, helicopter,
 * arrow and pick-up rings, its sky, a loading truck, a jump ramp, and the paints and garage of the
 * parking ground. The builders create objects, attach scripts and fill the scripts' fields; what
 * happens at run time is left to those scripts. The public functions do not depend on each other,
 * but add_truck_ramp and add_parking_props need a vehicle that already exists.
 */
#include "content/parts/vehicle_props.h"

#include <array>
#include <memory>
#include <string>

#include "content/parts/scene_objects.h"
#include "content/ui/ui_kit.h"
#include "engine/anim/animator.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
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
#include "shell/GarageAnim.h"
#include "shell/GenericEventsScript.h"
#include "shell/Skybox_Handler.h"

namespace content {
namespace {

// The harbour: a loop of the patrol boat's, 240 to 290 m north of the city centre.
constexpr std::array<engine::vec3, 4> patrol{{{-120, 0, 240}, {120, 0, 240}, {120, 0, 290}, {-120, 0, 290}}};
constexpr float patrol_speed = 6; // m/s
constexpr float patrol_turn = 30; // degrees per second
// The sightseeing bus: once round the ring road south of the city, then it waits at its stop.
constexpr std::array<engine::vec3, 4> tour{{{-230, 0, -190}, {230, 0, -190}, {230, 0, -215}, {-230, 0, -215}}};
constexpr float tour_speed = 8;
constexpr float tour_turn = 90;
constexpr float wheel_turn = 540; // degrees per second
// The helicopter on the roof of the tallest building (block 2 of the middle row, 55 m).
constexpr engine::vec3 roof_pad{50, 55, 0};
constexpr float rotor_speed = 600; // idling
// Pick-up rings on the western ring road, outside every route.
constexpr std::array<engine::vec3, 3> rings{{{-240, 1, -60}, {-240, 1, 0}, {-240, 1, 60}}};
// The truck stands east of the city with its ramp down toward the ring road.
constexpr engine::vec3 truck_at{250, 0, 0};
// The jump ramp, west of the city.
constexpr engine::vec3 jump_at{-260, 0, 120};
constexpr int jump_pictures = 3;
// The car-parking ground's garage, beyond the courses' patches.
constexpr engine::vec3 garage_at{-150, 0, -150};

// Every call makes a fresh material, so changing one renderer's material, as the boat does with
// its keyword, leaves other objects alone even where the name is the same.
engine::mesh_renderer& painted(engine::scene_object& o, const std::string& material) {
    auto& r = o.add_component<engine::mesh_renderer>();
    r.set_shared_material(std::make_shared<engine::material>(material));
    return r;
}

// The place is a world position even under a parent: callers add the truck's or the garage's own
// position to their offset. As a trigger the box reports overlaps and does not block.
engine::scene_object& trigger(engine::world& w, engine::scene_object* parent, std::string name, engine::vec3 at,
                              engine::vec3 size) {
    engine::scene_object& o = make_object(w, parent, std::move(name));
    o.transform().set_position(at);
    o.add_component<engine::box_collider>(size).set_trigger(true);
    return o;
}

// Turns a table of positions into scene objects, named name_0, name_1 and so on, and returns
// handles to their transforms in table order. The points hang under the holder, so it must not be
// the object that moves: points under the boat would travel along with it.
template <std::size_t N>
std::vector<engine::handle<engine::transform>> route(engine::world& w, engine::scene_object& holder,
                                                     const std::string& name, const std::array<engine::vec3, N>& at) {
    std::vector<engine::handle<engine::transform>> points;
    for (std::size_t i = 0; i < N; ++i) {
        engine::scene_object& p = make_object(w, &holder, numbered(name, i));
        p.transform().set_position(at[i]);
        points.emplace_back(p.transform());
    }
    return points;
}

engine::scene_object& add_patrol_boat(engine::world& w, engine::scene_object& props) {
    engine::scene_object& boat = make_object(w, &props, "PatrolBoat");
    // The boat stands on the last waypoint, 50 m from the first, so heading for point 0 closes the
    // loop.
    boat.transform().set_position(patrol.back());
    // A kinematic body is not pushed by gravity or collisions, which leaves the boat's motion to
    // its waypoint script.
    boat.add_component<engine::rigid_body>().set_kinematic(true);
    boat.add_component<engine::box_collider>(engine::vec3{5, 3, 14}).set_trigger(true);
    auto& ship = boat.add_component<ObjectWaypointScript>();
    ship.path = route(w, props, "PatrolPoint", patrol);
    ship.movementSpeed = patrol_speed;
    ship.rotationSpeed = patrol_turn;
    for (const char* part : {"Hull", "Cabin"}) {
        engine::scene_object& p = make_object(w, &boat, part);
        auto& r = painted(p, std::string("Boat") + part);
        // Hull and cabin have separate materials, so the keyword has to be enabled on each.
        r.shared_material()->enable_keyword(ObjectWaypointScript::emission_keyword);
        ship.AllMeshes.emplace_back(r);
    }
    ship.particle = make_object(w, &boat, "BoatExplosion", false);
    return boat;
}

void add_tour_bus(engine::world& w, engine::scene_object& props) {
    engine::scene_object& bus = make_object(w, &props, "SightseeingBus");
    // Starting on the last stop, a single pass over the four points makes a full round and ends
    // where the bus began.
    bus.transform().set_position(tour.back());
    painted(bus, "BusPaint");
    bus.add_component<GenericEventsScript>();
    auto& drive = bus.add_component<VehicleMovingScript>();
    drive.path = route(w, props, "TourStop", tour);
    drive.movementSpeed = tour_speed;
    drive.rotationSpeed = tour_turn;
    for (int i = 0; i < 4; ++i) {
        auto& wheel = make_object(w, &bus, numbered("BusWheel", i)).add_component<RotateWheels>();
        wheel.Speed = {wheel_turn, 0, 0};
        // Each wheel is bound to the end of the route, so that none keeps turning on a parked bus.
        // The binding goes by name: renaming StopWheelsRotate means changing this string.
        drive.OnEndReached.bind(wheel, "StopWheelsRotate");
    }
}

void add_roof_helicopter(engine::world& w, engine::scene_object& props) {
    engine::scene_object& heli = make_object(w, &props, "RoofHelicopter");
    heli.transform().set_position(roof_pad);
    auto& rotors = heli.add_component<HelicopterRotate>();
    rotors.rotationSpeed = rotor_speed;
    // One script on the helicopter holds both rotors in this list; the rotors carry no script of
    // their own.
    for (const char* rotor : {"MainRotor", "TailRotor"}) rotors.elisa.emplace_back(make_object(w, &heli, rotor));
}

void add_direction_arrow(engine::world& w, engine::scene_object& props, engine::scene_object& harbour_boat) {
    engine::scene_object& arrow = make_object(w, &props, "DirectionArrow");
    arrow.transform().set_position({0, 6, 0});
    engine::scene_object& aim = make_object(w, &arrow, "DummyArrow");
    // The arrow is off while the script is added and its two fields are set, so that the script
    // does not go live without a target; switching it on must stay last.
    arrow.set_active(false);
    auto& pointer = arrow.add_component<LookatTarget>();
    pointer.Target = harbour_boat.transform();
    pointer.DummyArrow = aim.transform();
    arrow.set_active(true);
}

void add_rings(engine::world& w, engine::scene_object& props) {
    for (std::size_t i = 0; i < rings.size(); ++i) {
        engine::scene_object& ring = trigger(w, &props, numbered("PickupRing", i), rings[i], {6, 4, 2});
        // The chime is the ring's sibling, not its child, so switching a ring off does not switch
        // off the object that plays its sound.
        engine::scene_object& chime = make_object(w, &props, numbered("PickupChime", i));
        auto& sound = chime.add_component<engine::audio_source>();
        sound.set_clip(std::make_shared<engine::audio_clip>("CoinSound", 0.4f));
        ring.add_component<checkpoint>().CheckPointSound = sound;
    }
}

} // namespace

void add_city_props(engine::world& w) {
    engine::scene_object& props = make_object(w, nullptr, "CityProps");
    // The boat is built before the arrow, which takes the boat's transform as its target.
    engine::scene_object& boat = add_patrol_boat(w, props);
    add_tour_bus(w, props);
    add_roof_helicopter(w, props);
    add_direction_arrow(w, props, boat);
    add_rings(w, props);
}

void add_city_sky(engine::world& w) {
    // The script gets all three skies up front; nothing here chooses which one is shown.
    auto& sky = make_object(w, nullptr, "Sky").add_component<Skybox_Handler>();
    sky.SkyBox_Day = std::make_shared<engine::material>("City Day Sky");
    sky.SkyBox_Snow = std::make_shared<engine::material>("City Snow Sky");
    sky.SkyBox_Night = std::make_shared<engine::material>("City Night Sky");
}

void add_truck_ramp(engine::world& w, engine::scene_object& player_vehicle) {
    engine::scene_object& truck = make_object(w, nullptr, "LoadingTruck");
    truck.transform().set_position(truck_at);
    painted(truck, "TruckPaint");
    engine::scene_object& plank = make_object(w, &truck, "TruckPlank");
    plank.add_component<engine::animator>();
    // The box lies 8 m west of the truck, on the city side: centred at (242, 1, 0), it covers x
    // from 240 to 244 and heights from 0 to 2.
    engine::scene_object& at_ramp = trigger(w, &truck, "TruckRampTrigger", truck_at + engine::vec3{-8, 1, 0}, {4, 2, 4});
    auto& ramp = at_ramp.add_component<truckanimation>();
    ramp.player = player_vehicle;
    ramp.truckplank = plank;
}

void add_jump_ramp(engine::world& w) {
    engine::scene_object& canvas = ui_kit::make_object(w, nullptr, "JumpPictures");
    engine::scene_object& ramp = trigger(w, nullptr, "JumpRamp", jump_at, {6, 2, 4});
    auto& jump = ramp.add_component<rampjump>();
    // The pictures start hidden and enter the script's list in number order, JumpPicture_0 first.
    for (int i = 0; i < jump_pictures; ++i)
        jump.Girl.emplace_back(ui_kit::make_image(w, &canvas, numbered("JumpPicture", i), false).object());
}

void add_parking_props(engine::world& w, engine::scene_object& car) {
    // The car must have a child 0, which is the body in a vehicle from make_vehicle. Its renderer
    // and orignalmaterial share this one material object, so the script holds the very paint the
    // body starts with.
    auto paint = std::make_shared<engine::material>("CarPaint");
    car.child(0)->add_component<engine::mesh_renderer>().set_shared_material(paint);
    auto& colour = car.add_component<changematerial>();
    colour.orignalmaterial = paint;
    // A row points at one of the script's fields, so a single loop can fill them all. The pointers
    // are used only within this function.
    struct paint_row {
        std::shared_ptr<engine::material>* field;
        const char* name;
        engine::colour shade;
    };
    // The size must match the rows: with 9 stated and only 8 given, the last row would be empty
    // and the loop would write through a null field pointer.
    const std::array<paint_row, 9> paints{{
        {&colour.grey_material, "Grey", {0.5f, 0.5f, 0.5f, 1}},
        {&colour.green_material, "Green", {0.1f, 0.6f, 0.2f, 1}},
        {&colour.red_material, "Red", {0.8f, 0.1f, 0.1f, 1}},
        {&colour.orange_material, "Orange", {1, 0.5f, 0, 1}},
        {&colour.pink_material, "Pink", {1, 0.4f, 0.7f, 1}},
        {&colour.black_material, "Black", {0.05f, 0.05f, 0.05f, 1}},
        {&colour.purple_material, "Purple", {0.5f, 0.1f, 0.6f, 1}},
        {&colour.yellow_material, "Yellow", {1, 0.9f, 0.1f, 1}},
        {&colour.blue_material, "Blue", {0.1f, 0.3f, 0.9f, 1}},
    }};
    for (const paint_row& p : paints) {
        *p.field = std::make_shared<engine::material>(std::string(p.name) + " Paint");
        (*p.field)->set_main_colour(p.shade);
    }

    engine::scene_object& garage = make_object(w, nullptr, "Garage");
    garage.transform().set_position(garage_at);
    engine::scene_object& door = make_object(w, &garage, "GarageDoor");
    door.add_component<engine::animator>();
    // The entrance is centred 6 m south of the garage's position and the hall 6 m north, at z -156
    // and -144. Both boxes are 4 m deep, which leaves 8 m between them.
    engine::scene_object& entrance = trigger(w, &garage, "GarageEntrance", garage_at + engine::vec3{0, 1, -6}, {6, 2, 4});
    auto& lift = entrance.add_component<GarageAnim>();
    lift.GarageDoor = door;
    lift.trigger = entrance;
    engine::scene_object& hall = trigger(w, &garage, "GarageHall", garage_at + engine::vec3{0, 1, 6}, {6, 2, 4});
    auto& doors = hall.add_component<doorclose>();
    doors.trigger = hall;
    // A name other than LeftDoor lands in rightdoor, so a third entry would replace the right
    // door.
    for (const char* side : {"LeftDoor", "RightDoor"}) {
        engine::scene_object& d = make_object(w, &garage, side);
        d.add_component<engine::animator>();
        (std::string(side) == "LeftDoor" ? doors.leftdoor : doors.rightdoor) = d;
    }
}

} // namespace content
