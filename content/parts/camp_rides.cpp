/*
 * Builds two rides that share one pattern: an object that is off at its stand, with a route to
 * follow once it is switched on. make_ride gives it the control kind and the end-of-route
 * bindings; the helicopter and horse builders then add path points and speeds. Starting a ride is
 * nothing more than showing its object, by a button or by the helipad's trigger. Each ride's
 * control set is registered with the UI manager under the row name of its control kind.
 */
#include "content/parts/camp_rides.h"

#include <array>
#include <string>

#include "content/glue/player_enters.h"
#include "content/parts/scene_objects.h"
#include "content/ui/ui_kit.h"
#include "engine/physics/box_collider.h"
#include "engine/render/camera.h"
#include "missions/ControlSwitchScript.h"
#include "missions/HelicopterAdjustScript.h"
#include "missions/HelicopterRotate.h"
#include "missions/VehicleMovingScript.h"
#include "services/drone_camera.h"
#include "shell/GenericEventsScript.h"
#include "shell/UiManager.h"
#include "shell/panel_switch.h"

namespace content {
namespace {

// The helipad stands west of the camp, clear of the ways to every hunting ground; the horse's paddock east.
constexpr engine::vec3 helipad{-25, 0, 15};
// The first point is straight above the pad, so the helicopter climbs before it crosses the camp,
// and the last is half a metre over the pad. The round is about 155 m, some 19 s at a steady 8
// m/s.
constexpr std::array<engine::vec3, 4> flight{{{-25, 18, 15}, {5, 24, 40}, {30, 20, 10}, {-25, 0.5f, 15}}};
constexpr float flight_speed = 8;       // m/s
constexpr float flight_turn = 90;       // degrees per second
constexpr engine::vec3 behind_drone{0, 4, -12};
constexpr float rotor_speed = 1500;     // degrees per second
constexpr engine::vec3 paddock{22, 0, -18};
// A closed loop of 44 m, nearly 15 s at 3 m/s. It ends on the paddock point itself, so the route
// alone brings the horse back to its stand.
constexpr std::array<engine::vec3, 4> trot{{{32, 0, -18}, {32, 0, -30}, {22, 0, -30}, {22, 0, -18}}};
constexpr float trot_speed = 3;
constexpr float trot_turn = 120;

// What make_ride hands back, so that the caller can add parts and fill in the route; it owns
// neither.
struct ride {
    engine::scene_object* object;
    VehicleMovingScript* route;
};

// A steered object off at its stand: its control kind, its route, and at the route's end back to the stand, hidden,
// every control set off.
ride make_ride(engine::world& w, engine::scene_object& camp, const std::string& name, ControlSwitchScript::Controls kind,
               engine::vec3 stand, UiManager& ui) {
    // Created off, because switching it on is what sends it out.
    engine::scene_object& o = make_object(w, &camp, name, false);
    o.transform().set_position(stand);
    o.add_component<GenericEventsScript>();
    o.add_component<ControlSwitchScript>().CurrentControl = kind;
    auto& route = o.add_component<VehicleMovingScript>();
    // The switch sits on the ride and hides that same object, which leaves it ready to be shown
    // again for another round.
    auto& done = o.add_component<panel_switch>();
    done.hide.emplace_back(o);
    route.OnEndReached.bind(done, "Switch");
    route.OnEndReached.bind(ui, "NoCameras");
    return {&o, &route};
}

// A control set of the UI manager: its camera object and its on-screen controls, both off until switched.
engine::scene_object& add_control_set(engine::world& w, engine::scene_object& hud, UiManager& ui, const std::string& row) {
    // The camera is a root object, neither under the HUD nor under the ride, so hiding either of
    // them does not take it away.
    engine::scene_object& camera = make_object(w, nullptr, row + "Camera", false);
    camera.add_component<engine::camera>();
    engine::scene_object& canvas = ui_kit::make_object(w, &hud, row + "Controls", false);
    // The row name has to match the control kind's row, hence the callers pass
    // ControlSwitchScript's own constants.
    ui.Controls.push_back({row, canvas, camera});
    return camera;
}

void add_helicopter(engine::world& w, engine::scene_object& camp, engine::scene_object& hud, UiManager& ui) {
    engine::scene_object& rig = add_control_set(w, hud, ui, std::string(ControlSwitchScript::HelicopterRow));
    // Only the helicopter's camera gets a follower; the horse's set keeps a plain camera.
    ui.HelicopterCamera = rig.add_component<services::drone_camera>();
    const ride heli = make_ride(w, camp, "Helicopter", ControlSwitchScript::Controls::Helicopter, helipad, ui);
    // Four metres above and twelve behind.
    heli.object->add_component<HelicopterAdjustScript>().PositonBehindDrone = behind_drone;
    auto& rotors = heli.object->add_component<HelicopterRotate>();
    rotors.rotationSpeed = rotor_speed;
    for (const char* rotor : {"MainRotor", "TailRotor"}) rotors.elisa.emplace_back(make_object(w, heli.object, rotor));
    for (std::size_t i = 0; i < flight.size(); ++i) {
        engine::scene_object& p = make_object(w, &camp, numbered("FlightPoint", i));
        p.transform().set_position(flight[i]);
        heli.route->path.emplace_back(p.transform());
    }
    heli.route->movementSpeed = flight_speed;
    heli.route->rotationSpeed = flight_turn;

    // The trigger belongs to the camp and not to the helicopter, which is off at the moment it has
    // to be called.
    engine::scene_object& pad = make_object(w, &camp, "HelipadTrigger");
    pad.transform().set_position(helipad);
    pad.add_component<engine::box_collider>(engine::vec3{3, 3, 3}).set_trigger(true);
    // Shows the helicopter and hides nothing, the same effect as the radio button below.
    auto& call = pad.add_component<panel_switch>();
    call.show.emplace_back(*heli.object);
    pad.add_component<player_enters>().entered.bind(call, "Switch");
    // Or by the radio on the HUD.
    ui_kit::switches(ui_kit::make_button(w, &hud, "CallHelicopterButton"), {}, {heli.object});
}

void add_horse(engine::world& w, engine::scene_object& camp, engine::scene_object& hud, UiManager& ui) {
    add_control_set(w, hud, ui, std::string(ControlSwitchScript::AnimalRow));
    const ride horse = make_ride(w, camp, "Horse", ControlSwitchScript::Controls::Animal, paddock, ui);
    for (std::size_t i = 0; i < trot.size(); ++i) {
        engine::scene_object& p = make_object(w, &camp, numbered("PaddockPoint", i));
        p.transform().set_position(trot[i]);
        horse.route->path.emplace_back(p.transform());
    }
    horse.route->movementSpeed = trot_speed;
    horse.route->rotationSpeed = trot_turn;
    // The button is the horse's only start: its paddock has no trigger like the helipad's.
    ui_kit::switches(ui_kit::make_button(w, &hud, "RideHorseButton"), {}, {horse.object});
}

} // namespace

void add_camp_rides(engine::world& w, engine::scene_object& camp, engine::scene_object& hud, UiManager& ui) {
    add_helicopter(w, camp, hud, ui);
    add_horse(w, camp, hud, ui);
}

} // namespace content
