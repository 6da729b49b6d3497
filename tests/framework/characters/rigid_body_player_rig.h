#pragma once
// The rigid-body player on a field: a 10 kg body that does not tip over, a capsule of radius 0.5 and height 2
// centred on its position, a camera pivot and camera, on the project's "Player" layer.
#include "engine/audio/audio_source.h"
#include "engine/core/world.h"
#include "engine/math/quat.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"
#include "framework/characters/controller/fp_r_controller.h"
#include "framework/core/values/layer_names.h"

namespace framework_tests {

struct RigidBodyPlayer {
    static constexpr float Mass = 10; // kg: a jump of 50 leaves at 5 m/s

    // yaw: degrees about up, taken before the look starts (the look holds the body's start rotation).
    RigidBodyPlayer(engine::world& w, engine::vec3 at, float yaw = 0) {
        engine::scene_object& o = w.create_object("RigidPlayer");
        o.set_active(false);
        o.set_layer(TarvikFPSRuntime::LayerNames::NameToLayer("Player"));
        o.transform().set_position(at);
        o.transform().set_rotation(engine::quat::euler(0, yaw, 0));
        body = &o;
        rb = &o.add_component<engine::rigid_body>();
        rb->set_mass(Mass);
        rb->set_freeze_rotation(true);
        capsule = &o.add_component<engine::capsule_collider>(0.5f, 2.0f);
        audio = &o.add_component<engine::audio_source>();
        pivot = &w.create_object("CameraPivot", &o);
        pivot->transform().set_local_position({0, 0.6f, 0});
        engine::scene_object& cam = w.create_object("PlayerCamera", pivot);
        camera = &cam.add_component<engine::camera>();
        controller = &o.add_component<TarvikFPSRuntime::FPRController>();
        controller->cameraControl.instanceTransform = cam.transform();
        controller->cameraControl.pivotTransform = pivot->transform();
        o.set_active(true);
    }
    engine::vec3 position() const { return body->transform().position(); }
    const std::string& material() const {
        static const std::string none = "(none)";
        return capsule->material() ? capsule->material()->name : none;
    }

    engine::scene_object* body;
    engine::rigid_body* rb;
    engine::capsule_collider* capsule;
    engine::audio_source* audio;
    engine::scene_object* pivot;
    engine::camera* camera;
    TarvikFPSRuntime::FPRController* controller;
};

} // namespace framework_tests
