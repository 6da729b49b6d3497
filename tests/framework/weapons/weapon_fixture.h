#pragma once
// A player holding one weapon, and targets to shoot at: the weapon object (animator, audio source, reload
// component, the shooting component) under a player root, firing along +z from (0, 1, 0).
#include <memory>
#include <string>

#include "engine/anim/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/box_collider.h"
#include "framework/characters/camera/camera_shake.h"
#include "framework/characters/health/health_hit_area.h"
#include "framework/characters/health/object_health.h"
#include "framework/core/framework_fixture.h"
#include "framework/weapons/ammo/weapon_default_reload_system.h"
#include "framework/weapons/shooting/weapon_shooting_system.h"
#include "services/touch_controls.h"
#include "stub_controller.h"

namespace framework_tests {

class WeaponFixture : public FrameworkFixture {
protected:
    // With `controlled`, the player root carries a controller and the gun sits under a camera with the shake.
    template <class Weapon>
    Weapon& Gun(int magazine = 30, int reserve = 90, bool controlled = false) {
        player = &w.create_object("Player");
        player->transform().set_position({0, 1, 0});
        engine::scene_object* holder = player;
        if (controlled) {
            controller = &player->add_component<StubController>();
            holder = &w.create_object("Camera", player);
            shake = &holder->add_component<TarvikFPSRuntime::CameraShake>();
        }
        engine::scene_object& gun = w.create_object("Rifle", holder);
        gun.set_active(false);
        gun.add_component<engine::animator>();
        source = &gun.add_component<engine::audio_source>();
        reload = &gun.add_component<TarvikFPSRuntime::WeaponDefaultReloadSystem>();
        reload->maxAmmoCount = 30;
        reload->ammoCount = magazine;
        reload->clipCount = reserve;
        engine::scene_object& point = w.create_object("Muzzle", &gun);
        auto& weapon = gun.add_component<Weapon>();
        weapon.firePoint = &point.transform();
        weapon.AddOnFireCallback([this] { ++shots; });
        weapon.AddOnDryFireCallback([this] { ++dryShots; });
        return weapon;
    }
    // A target at distance z ahead: an ObjectHealth root and a hit-area child zone that passes damage on in full.
    TarvikFPSRuntime::ObjectHealth& Target(float z, const char* name = "Deer") {
        engine::scene_object& root = w.create_object(name);
        root.transform().set_position({0, 1, z});
        auto& health = root.add_component<TarvikFPSRuntime::ObjectHealth>();
        engine::scene_object& body = w.create_object("Body", &root);
        body.add_component<engine::box_collider>(engine::vec3{2, 2, 1});
        auto& area = body.add_component<TarvikFPSRuntime::HealthHitArea>();
        area.protection = 0;
        area.Initialize(health);
        return health;
    }
    void Hold() { services::touch_controls::current().hold("Shoot"); }
    void Release() { services::touch_controls::current().release("Shoot"); }

    engine::scene_object* player = nullptr;
    StubController* controller = nullptr;
    TarvikFPSRuntime::CameraShake* shake = nullptr;
    engine::audio_source* source = nullptr;
    TarvikFPSRuntime::WeaponDefaultReloadSystem* reload = nullptr;
    int shots = 0;
    int dryShots = 0;
};

} // namespace framework_tests
