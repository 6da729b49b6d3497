#include "content/parts/walking_player.h"

#include <memory>
#include <string>
#include <utility>

#include "content/parts/hunting_stand.h"
#include "engine/audio/audio_source.h"
#include "engine/core/world.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/layer_mask.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"
#include "framework/characters/camera/camera_shake.h"
#include "framework/characters/controller/fp_c_controller.h"
#include "framework/characters/controller/fp_r_controller.h"
#include "framework/characters/ladder/ladder_climb_system.h"
#include "framework/characters/effects/head_bob_settings.h"
#include "framework/characters/health/fp_health.h"
#include "framework/core/fade/screen_fade.h"
#include "framework/core/input/default_input_controller.h"
#include "framework/core/values/layer_names.h"

namespace content {
namespace {

// The hunters' head bob: the framework's wave, repeated for as long as they walk.
std::shared_ptr<TarvikFPSRuntime::HeadBobSettings> hunter_head_bob() {
    static const auto settings = [] {
        auto s = std::make_shared<TarvikFPSRuntime::HeadBobSettings>();
        s->xCurve.set_wrap(engine::curve_wrap::loop);
        s->yCurve.set_wrap(engine::curve_wrap::loop);
        return s;
    }();
    return settings;
}

// Landing speeds a hunter feels (every band reached adds its damage): 15 from 12 m/s, 45 from 20 m/s, all of it
// from 30 m/s.
const std::vector<TarvikFPSRuntime::VelocityDamage> hunter_falls{{15, 12, 1000}, {30, 20, 1000}, {55, 30, 1000}};

constexpr float hunter_air_control = 20; // per second: how fast the walking hunter's move follows his input aloft

// The camera rig (pivot at eye height above the feet, the camera with its shake); the pivot's offset is from the
// player object's position. Returns the pivot and the camera.
std::pair<engine::scene_object*, engine::scene_object*> add_camera_rig(engine::world& w, engine::scene_object& player,
                                                                       float eye_above_origin) {
    engine::scene_object& pivot = w.create_object("CameraPivot", &player);
    pivot.transform().set_local_position({0, eye_above_origin, 0});
    engine::scene_object& camera = w.create_object("PlayerCamera", &pivot);
    camera.set_tag(std::string(engine::camera::main_camera_tag));
    camera.add_component<engine::camera>().set_field_of_view(75);
    camera.add_component<TarvikFPSRuntime::CameraShake>();
    return {&pivot, &camera};
}

template <class Controller>
Controller& add_controller(engine::scene_object& player, std::pair<engine::scene_object*, engine::scene_object*> rig) {
    auto& c = player.add_component<Controller>();
    c.cameraControl.instanceTransform = rig.second->transform();
    c.cameraControl.pivotTransform = rig.first->transform();
    return c;
}

// The health with its sound source, the screen fade and the input controller.
void add_hunter_services(engine::world& w, engine::scene_object& player) {
    player.add_component<engine::audio_source>();
    auto& health = player.add_component<TarvikFPSRuntime::FPHealth>();
    health.velocityDamageProperties = hunter_falls;
    health.regenerationSettings = TarvikFPSRuntime::RegenerationProperties(1, 2, 5);

    w.create_object("ScreenFade", &player).add_component<TarvikFPSRuntime::ScreenFade>();
    // The buttons the walking player asks by name off the phone (on the phone the on-screen controls answer).
    w.create_object("InputController", &player).add_component<TarvikFPSRuntime::DefaultInputController>();
}

} // namespace

void build_walking_player(engine::world& w, engine::scene_object& player) {
    player.set_layer(TarvikFPSRuntime::LayerNames::NameToLayer("Player"));
    auto& capsule = player.add_component<engine::character_controller>();
    capsule.set_height(hunter_height);
    capsule.set_radius(hunter_radius);

    auto& walker = add_controller<TarvikFPSRuntime::FPCController>(player, add_camera_rig(w, player, hunter_eye_height));
    walker.cameraHeadBobEffect.settings = hunter_head_bob();
    walker.useSprintEffect = true;
    walker.sprintFOVAnimation =
        TarvikFPSRuntime::FOVAnimationSettings(82, 0.3f, engine::animation_curve::linear(0, 0, 1, 1));
    // Off the top of a ladder onto the stand: the hunter steers in the air.
    walker.airControl = true;
    walker.airControlPersent = hunter_air_control;
    // Ladders: the weapon goes away for the climb and comes back at its end.
    auto& climbing = player.add_component<TarvikFPSRuntime::LadderClimbSystem>();
    climbing.SetCullingLayer(engine::layer_bit(ladder_layer));
    climbing.SetHideOnLadder(true);
    climbing.SetGetBackOnStop(true);
    add_hunter_services(w, player);
}

void build_rigid_body_player(engine::world& w, engine::scene_object& player) {
    player.set_layer(TarvikFPSRuntime::LayerNames::NameToLayer("Player"));
    auto& body = player.add_component<engine::rigid_body>();
    body.set_mass(rigid_hunter_mass);
    body.set_freeze_rotation(true);
    player.add_component<engine::capsule_collider>(hunter_radius, hunter_height);
    // The capsule is centred on the object: the eyes sit half the height lower above its position.
    auto& rigid = add_controller<TarvikFPSRuntime::FPRController>(
        player, add_camera_rig(w, player, hunter_eye_height - hunter_height * 0.5f));
    rigid.SetClimbCullingLayer(engine::layer_bit(ladder_layer));
    rigid.SetAirControl(TarvikFPSRuntime::AirControl::Input); // off the top of a ladder onto the stand
    add_hunter_services(w, player);
}

} // namespace content
