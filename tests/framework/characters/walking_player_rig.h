/*
 * Builds the ground and the player that the walking tests share. MakeField lays a flat floor with
 * its top at height 0, WalkingFieldTest adds it to the fixture's world along with a way to steer,
 * and WalkingPlayer assembles a player there with its cameras and, if asked, its health. The
 * player is put together while inactive and switched on last, so its components wake with their
 * links already set. The tests must then run frames before reading any state.
 */
#pragma once
// A walking player on a wide, flat field: the character controller, the walking player, its camera pivot and camera,
// on the project's "Player" layer, driven by the on-screen controls.
#include "engine/audio/audio_source.h"
#include "engine/core/world.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/character_controller.h"
#include "engine/render/camera.h"
#include "framework/characters/controller/fp_c_controller.h"
#include "framework/characters/health/fp_health.h"
#include "framework/core/framework_fixture.h"
#include "framework/core/values/layer_names.h"
#include "services/touch_controls.h"

namespace framework_tests {

inline engine::scene_object& MakeField(engine::world& w, float half = 100) {
    engine::scene_object& ground = w.create_object("Field");
    ground.transform().set_position({0, -0.5f, 0});
    // The box is 1 m thick and centred half a metre down, which puts its top at y = 0. `half` is
    // the distance from the centre to an edge, so 100 gives a field 200 m wide.
    ground.add_component<engine::box_collider>(engine::vec3{half * 2, 1, half * 2});
    return ground;
}

// A fresh run with the wide field, and the on-screen movement controls to steer with.
class WalkingFieldTest : public FrameworkFixture {
protected:
    services::touch_controls& touch = services::touch_controls::current();
    engine::scene_object& field = MakeField(w);
    // The axes hold their values until they are set again, so a test stops the player with Move(0,
    // 0).
    void Move(float x, float y) {
        touch.set_axis("Horizontal", x);
        touch.set_axis("Vertical", y);
    }
};

struct WalkingPlayer {
    WalkingPlayer(engine::world& w, engine::vec3 at, bool withHealth = false) {
        engine::scene_object& o = w.create_object("Player");
        o.set_active(false);
        o.set_layer(TarvikFPSRuntime::LayerNames::NameToLayer("Player"));
        o.transform().set_position(at);
        body = &o;
        o.add_component<engine::character_controller>();
        pivot = &w.create_object("CameraPivot", &o);
        // The resting eye height; the landing dip is measured from this 1.6 m.
        pivot->transform().set_local_position({0, 1.6f, 0});
        engine::scene_object& cam = w.create_object("PlayerCamera", pivot);
        camera = &cam.add_component<engine::camera>();
        camera->set_field_of_view(75);
        deathCamera = &w.create_object("DeathCamera").add_component<engine::camera>();
        deathCamera->object().set_active(false);
        controller = &o.add_component<TarvikFPSRuntime::FPCController>();
        controller->cameraControl.instanceTransform = cam.transform();
        controller->cameraControl.pivotTransform = pivot->transform();
        if (withHealth) {
            o.add_component<engine::audio_source>();
            health = &o.add_component<TarvikFPSRuntime::FPHealth>();
            // The two switchers mirror each other: death turns the player's camera off and the
            // death camera on, waking does the reverse.
            auto dead = std::make_shared<TarvikFPSRuntime::StandardCameraSwitcher>();
            dead->SetDisableCamera(&camera->transform());
            dead->SetEnableCamera(&deathCamera->transform());
            auto wake = std::make_shared<TarvikFPSRuntime::StandardCameraSwitcher>();
            wake->SetDisableCamera(&deathCamera->transform());
            wake->SetEnableCamera(&camera->transform());
            health->onDeadCameraSwitcher = dead;
            health->onWakeUpCameraSwitcher = wake;
        }
        o.set_active(true);
    }
    engine::vec3 position() const { return body->transform().position(); }
    // The world owns these objects. A WalkingPlayer going out of scope leaves its player in place,
    // so a test that makes several switches each body off first.
    engine::scene_object* body;
    engine::scene_object* pivot;
    engine::camera* camera;
    engine::camera* deathCamera;
    TarvikFPSRuntime::FPCController* controller;
    // Stays null unless the player was made with health.
    TarvikFPSRuntime::FPHealth* health = nullptr;
};

} // namespace framework_tests
