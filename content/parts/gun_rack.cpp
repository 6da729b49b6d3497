#include "content/parts/gun_rack.h"

#include <algorithm>
#include <array>
#include <memory>
#include <string>

#include "engine/anim/animator.h"
#include "engine/app/log.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/physic_material.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"
#include "framework/core/mapping/decal_mapping.h"
#include "framework/core/mapping/recoil_mapping.h"
#include "framework/weapons/ammo/weapon_default_reload_system.h"
#include "framework/weapons/ammo/weapon_sequential_reload_system.h"
#include "framework/weapons/animation/bullet_shell.h"
#include "framework/weapons/animation/weapon_animation_system.h"
#include "framework/weapons/animation/weapon_bullet_shell_effect.h"
#include "framework/weapons/decals/decal_object.h"
#include "framework/weapons/inventory/fp_inventory.h"
#include "framework/weapons/inventory/weapon_identifier.h"
#include "framework/weapons/shooting/weapon_ray_shooting_system.h"

namespace content {
namespace {

using namespace TarvikFPSRuntime;
using FireMode = WeaponShootingSystem::FireMode;

enum class reload_kind { magazine, realistic, one_by_one };

// One gun's tuning: cadence in seconds, damage in health points per pellet, range in metres, spread in degrees.
struct gun_row {
    std::string_view name;
    FireMode mode;
    float rate;
    int damage;
    int pellets;
    float spread;
    float range;
    int magazine;
    int reserve;
    reload_kind reload;
    float base_reload; // seconds; one-by-one: per shell
    float full_reload; // seconds; one-by-one: opening and closing
    std::string_view shell;
    float kick;     // degrees of camera climb per shot
    float accuracy; // degrees of spread standing still
};

constexpr std::array<gun_row, 4> table{{
    {"Rifle", FireMode::Free, 0.12f, 25, 1, 0, 300, 30, 120, reload_kind::magazine, 2.2f, 3.0f, "Rifle Shell", 1.2f,
     0.4f},
    {"Shotgun", FireMode::Single, 0.8f, 12, 8, 3, 60, 6, 36, reload_kind::one_by_one, 0.6f, 0.5f, "Shotgun Shell", 3.0f,
     0.6f},
    {"Sniper", FireMode::Single, 1.2f, 100, 1, 0, 800, 5, 25, reload_kind::realistic, 3.0f, 3.5f, "Sniper Shell", 4.0f,
     0.1f},
    {"Pistol", FireMode::Single, 0.25f, 15, 1, 0, 100, 12, 48, reload_kind::magazine, 1.5f, 2.0f, "Pistol Shell", 1.5f,
     0.5f},
}};

// Where the guns sit in front of the camera, metres.
constexpr engine::vec3 hold_position{0.15f, -0.15f, 0.3f};

// How much each movement state widens a gun's spread, as a multiple of its standing accuracy: steadier crouched
// or aiming down the sight, wilder on the move and in the air.
struct state_spread {
    ControllerState state;
    float factor;
};
constexpr std::array<state_spread, 10> spreads{{
    {ControllerState::Idle, 1},
    {ControllerState::Walking, 2},
    {ControllerState::Running, 3},
    {ControllerState::Sprinting, 5},
    {ControllerState::InAir, 6},
    {ControllerState::Crouched, 0.5f},
    {ControllerState::Idle | ControllerState::Zooming, 0.25f},
    {ControllerState::Walking | ControllerState::Zooming, 0.75f},
    {ControllerState::Running | ControllerState::Zooming, 1.5f},
    {ControllerState::Crouched | ControllerState::Zooming, 0.1f},
}};

std::shared_ptr<RecoilMapping> recoil_of(const gun_row& r) {
    auto mapping = std::make_shared<RecoilMapping>();
    for (const state_spread& s : spreads) {
        RecoilPattern p;
        const float spread = r.accuracy * s.factor;
        p.verticalBulletSpread = RangedFloat(-spread, spread, -10, 10);
        p.horizontalBulletSpread = RangedFloat(-spread, spread, -10, 10);
        const float climb = r.kick * std::min(s.factor, 2.0f);
        p.verticalRecoilImpulse = RangedFloat(climb * 0.5f, climb, -10, 10);
        p.horizontalRecoilImpulse = RangedFloat(-climb * 0.3f, climb * 0.3f, -10, 10);
        mapping->Add(s.state, p);
    }
    return mapping;
}

const gun_row* row_of(std::string_view gun) {
    for (const gun_row& r : table)
        if (r.name == gun) return &r;
    return nullptr;
}

// Templates and assets every gun shares, made once per world: spent shells by calibre, the impact decals of the
// surfaces the hunt has (hide and bark), and the decal mapping over them.
struct shared_parts {
    std::array<engine::handle<BulletShell>, table.size()> shells;
    std::shared_ptr<DecalMapping> decals;
};

BulletShell& make_shell(engine::world& w, std::string_view name) {
    engine::scene_object& t = w.create_template(std::string(name));
    auto& body = t.add_component<engine::rigid_body>();
    body.set_mass(0.01f);
    t.add_component<engine::box_collider>(engine::vec3{0.01f, 0.01f, 0.03f});
    t.add_component<engine::audio_source>();
    auto& shell = t.add_component<BulletShell>();
    shell.SetPoolObjectID(std::string(name)); // stable across loads and runs
    shell.sound = std::make_shared<engine::audio_clip>("Shell Drop", 0.3f);
    shell.SetDelayedTime(4);
    return shell;
}

DecalObject& make_decal(engine::world& w, std::string_view name) {
    engine::scene_object& t = w.create_template(std::string(name));
    t.add_component<engine::audio_source>();
    auto& decal = t.add_component<DecalObject>();
    decal.SetPoolObjectID(std::string(name));
    decal.SetDelayedTime(10);
    return decal;
}

shared_parts make_shared_parts(engine::world& w) {
    shared_parts parts;
    for (std::size_t i = 0; i < table.size(); ++i) parts.shells[i] = make_shell(w, table[i].shell);
    parts.decals = std::make_shared<DecalMapping>();
    using Storage = Serialization::Collections::PoolObjectStorage;
    parts.decals->Add(engine::physic_material::make("Hide"),
                      Storage({engine::handle<PoolObject>(make_decal(w, "Blood Splash"))}));
    parts.decals->Add(engine::physic_material::make("Bark"),
                      Storage({engine::handle<PoolObject>(make_decal(w, "Bark Hole A")),
                               engine::handle<PoolObject>(make_decal(w, "Bark Hole B"))}));
    return parts;
}

WeaponReloadSystem& add_reload(engine::scene_object& gun, const gun_row& r) {
    if (r.reload == reload_kind::one_by_one) {
        auto& reload = gun.add_component<WeaponSequentialReloadSystem>();
        reload.iterationTime = r.base_reload;
        reload.startTime = r.full_reload;
        reload.endTime = r.full_reload;
        return reload;
    }
    auto& reload = gun.add_component<WeaponDefaultReloadSystem>();
    reload.reloadType = r.reload == reload_kind::realistic ? WeaponDefaultReloadSystem::ReloadType::Realistic
                                                           : WeaponDefaultReloadSystem::ReloadType::Default;
    reload.baseReloadTime = r.base_reload;
    reload.fullReloadTime = r.full_reload;
    return reload;
}

engine::scene_object& build_gun(engine::world& w, engine::scene_object& container, const gun_row& r,
                                const shared_parts& parts) {
    engine::scene_object& gun = w.create_object(std::string(r.name), &container);
    gun.set_active(false);
    gun.transform().set_local_position(hold_position);
    gun.add_component<engine::animator>();
    gun.add_component<engine::audio_source>();
    WeaponReloadSystem& reload = add_reload(gun, r);
    reload.maxAmmoCount = r.magazine;
    reload.ammoCount = r.magazine;
    reload.maxClipCount = r.reserve;
    reload.clipCount = r.reserve;
    auto& item = gun.add_component<WeaponIdentifier>().item;
    item = std::make_shared<WeaponItem>();
    item->SetDisplayName(std::string(r.name));
    item->SetGroup(r.name == "Pistol" ? "Secondary" : "Primary");

    engine::scene_object& muzzle = w.create_object("Muzzle", &gun);
    muzzle.transform().set_local_position({0, 0, 0.5f});
    auto& shooting = gun.add_component<WeaponRayShootingSystem>();
    shooting.firePoint = &muzzle.transform();
    shooting.fireMode = r.mode;
    shooting.singleFireRate = r.rate;
    shooting.freeFireRate = r.rate;
    shooting.fireRange = r.range;
    shooting.recoilMapping = recoil_of(r);
    shooting.fireSounds.normalFireSounds = {std::make_shared<engine::audio_clip>(std::string(r.name) + " Shot", 0.4f)};
    shooting.fireSounds.dryFireSounds = {std::make_shared<engine::audio_clip>("Dry Click", 0.1f)};
    auto bullets = std::make_shared<BulletItem>();
    bullets->SetDisplayName(std::string(r.name) + " Rounds");
    bullets->damage = r.damage;
    bullets->ballsNumber = r.pellets;
    bullets->ballsVariance = r.spread;
    bullets->decalMapping = parts.decals;
    shooting.bulletItem = bullets;

    auto& hands = gun.add_component<WeaponAnimationSystem>();
    hands.swaySystem = {0.02f, 0.04f, 4};
    hands.takeInTime = 0.6f;
    hands.takeOutTime = 0.4f;
    engine::scene_object& ejector = w.create_object("Ejector", &gun);
    ejector.transform().set_local_position({0.03f, 0.02f, 0.1f});
    ejector.transform().set_local_euler_angles({0, 90, 0});
    auto& shells = gun.add_component<WeaponBulletShellEffect>();
    shells.throwPoint = &ejector.transform();
    shells.bulletShell = parts.shells[static_cast<std::size_t>(&r - table.data())];
    return gun;
}

std::shared_ptr<InventoryGroup::Slots> slots_of(engine::key_code key, engine::scene_object& gun) {
    return std::make_shared<InventoryGroup::Slots>(
        InventoryGroup::Slots{{key, gun.get_component<WeaponIdentifier>()->item}});
}

} // namespace

engine::scene_object& make_gun(engine::world& w, engine::scene_object& container, std::string_view gun) {
    const gun_row* r = row_of(gun);
    if (r == nullptr) {
        engine::log::error("guns: no gun named '" + std::string(gun) + "'; the rifle stands in");
        r = &table.front();
    }
    return build_gun(w, container, *r, make_shared_parts(w));
}

void arm_player_templates(engine::world& w, std::span<const engine::handle<engine::scene_object>> players) {
    const shared_parts parts = make_shared_parts(w);
    for (const auto& handle : players) {
        engine::scene_object* player = handle.get();
        if (player == nullptr) continue;
        const std::string& name = player->name();
        const std::string_view gun = std::string_view(name).substr(name.find('_') + 1);
        const gun_row* r = row_of(gun);
        if (r == nullptr) {
            engine::log::error("guns: player template '" + name + "' names no gun of the table; it goes unarmed");
            continue;
        }
        auto* camera = player->get_component_in_children<engine::camera>(true);
        engine::scene_object& holder = camera != nullptr ? camera->object() : *player;
        engine::scene_object& container = w.create_object("Weapons", &holder);
        engine::scene_object& primary = build_gun(w, container, *r, parts);
        engine::scene_object& pistol = build_gun(w, container, table.back(), parts);
        auto& inventory = player->add_component<FPInventory>();
        inventory.weaponsContainer = &container.transform();
        inventory.groups = {InventoryGroup("Primary", slots_of(engine::key_code::digit1, primary)),
                            InventoryGroup("Secondary", slots_of(engine::key_code::digit2, pistol))};
        inventory.startWeaponKey = engine::key_code::digit1;
    }
}

} // namespace content
