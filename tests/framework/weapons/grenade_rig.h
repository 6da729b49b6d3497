#pragma once
// Grenades for tests: a pooled grenade template (a 0.1 m body on layer 2, a fuse of 1.5 s, a visible body, an
// explosion effect of 2 s and a sound of 1 s, radius 6, bands 0..2 m: 80 damage and a push of 400 with a shake,
// 2..4 m: 30 damage and no push), targets on layer 8 (a health, a box and a body without gravity), and a grenade
// weapon (an animator, a magazine of `count` grenades, a throw point 1 m up facing +z).
#include <memory>
#include <string>

#include "engine/anim/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/core/world.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/physics/sphere_collider.h"
#include "engine/render/particle_system.h"
#include "framework/characters/camera/camera_shake.h"
#include "framework/characters/health/object_health.h"
#include "framework/core/mapping/explosion_mapping.h"
#include "framework/core/pooling/pool_manager.h"
#include "framework/weapons/ammo/weapon_ammo_system.h"
#include "framework/weapons/grenades/physics_grenade.h"
#include "framework/weapons/grenades/weapon_grenade_system.h"

namespace framework_tests {

struct GrenadeRig {
    static constexpr int TargetLayer = 8;
    static constexpr int GrenadeLayer = 2;

    explicit GrenadeRig(engine::world& world) : w(world) {
        engine::scene_object& t = w.create_template("Frag Grenade");
        t.set_layer(GrenadeLayer);
        auto& body = t.add_component<engine::rigid_body>();
        body.set_use_gravity(false);
        t.add_component<engine::sphere_collider>(0.1f);
        t.add_component<engine::audio_source>();
        engine::scene_object& visible = w.create_object("Body", &t);
        engine::scene_object& blast = w.create_object("Blast", &t);
        auto& effect = blast.add_component<engine::particle_system>();
        effect.set_duration(2);
        effect.set_loop(false);
        effect.set_play_on_awake(false);
        blast.set_active(false);
        grenade = &t.add_component<TarvikFPSRuntime::PhysicsGrenade>();
        grenade->SetDelayedTime(1.5f);
        grenade->grenadeObject = visible;
        grenade->explosionEffect = effect;
        grenade->explosionSound = std::make_shared<engine::audio_clip>("Boom", 1.0f);
        grenade->radius = 6;
        grenade->cullingLayer = 1 << TargetLayer;
        shake = std::make_shared<TarvikFPSRuntime::CameraShake::Shake>();
        auto bands = std::make_shared<TarvikFPSRuntime::ExplosionMapping>();
        bands->SetMappingValues(std::vector<TarvikFPSRuntime::ExplosionProperty>{
            {80, 1, 400, 0.5f, 0, 2, shake}, {30, 1, 0, 0, 2, 4, nullptr}});
        grenade->explosionProperties = bands;
    }

    // A target at (x, 0, z) on the target layer: a health of 100 and a 1 m box; with a body, a body without gravity.
    TarvikFPSRuntime::ObjectHealth& Target(const std::string& name, float x, float z, bool body = true) {
        engine::scene_object& o = w.create_object(name);
        o.set_layer(TargetLayer);
        o.transform().set_position({x, 0, z});
        o.add_component<engine::box_collider>(engine::vec3{1, 1, 1});
        if (body) o.add_component<engine::rigid_body>().set_use_gravity(false);
        return o.add_component<TarvikFPSRuntime::ObjectHealth>();
    }

    TarvikFPSRuntime::WeaponGrenadeSystem& Weapon(int count) {
        engine::scene_object& o = w.create_object("Grenades");
        o.set_active(false);
        animator = &o.add_component<engine::animator>();
        ammo = &o.add_component<TarvikFPSRuntime::WeaponAmmoSystem>();
        ammo->maxAmmoCount = 5;
        ammo->ammoCount = count;
        engine::scene_object& point = w.create_object("Throw Point", &o);
        point.transform().set_position({0, 1, 0});
        auto& system = o.add_component<TarvikFPSRuntime::WeaponGrenadeSystem>();
        system.grenade = grenade;
        system.throwPoint = point.transform();
        system.timeToThrow = 0.5f;
        system.throwRate = 1;
        return system;
    }

    // A grenade from the pool at a place, its fuse running.
    TarvikFPSRuntime::PhysicsGrenade& Pop(engine::vec3 at) {
        auto* pool = TarvikFPSRuntime::Singleton<TarvikFPSRuntime::PoolManager>::Instance();
        return *pool->CreateOrPop(grenade, at, engine::quat::identity())->get_component<TarvikFPSRuntime::PhysicsGrenade>();
    }

    engine::world& w;
    TarvikFPSRuntime::PhysicsGrenade* grenade = nullptr; // the template
    std::shared_ptr<TarvikFPSRuntime::CameraShake::Shake> shake;
    engine::animator* animator = nullptr;
    TarvikFPSRuntime::WeaponAmmoSystem* ammo = nullptr;
};

} // namespace framework_tests
