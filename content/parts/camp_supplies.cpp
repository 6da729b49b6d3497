/*
 * Stocks the hunting camp from its data tables: pick-ups, loose crates and logs, and a lookout
 * rock with a ramp. Supplies with a positive restock time go to a spawner that brings them back;
 * the others are placed once. Both ways use build_supply, which puts on the collider, sound
 * source, mesh and loot, so a restocked item matches a fixed one. Heights come from the terrain,
 * since the tables give only x and z. Everything hangs under one holder that starts off and is
 * returned to the caller.
 */
#include "content/parts/camp_supplies.h"

#include <cmath>
#include <memory>
#include <string>

#include "content/data/camp.h"
#include "content/glue/supply_restock.h"
#include "content/parts/hunting_terrain.h"
#include "content/parts/scene_objects.h"
#include "engine/app/log.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/mesh_renderer.h"
#include "framework/characters/spawn/spawn_manager.h"
#include "framework/weapons/grab/grab_joint.h"
#include "framework/weapons/loot/loot_ammo.h"
#include "framework/weapons/loot/loot_health_kit.h"
#include "framework/weapons/loot/loot_object_motion.h"
#include "framework/weapons/loot/loot_weapon.h"

namespace content {
namespace {

using namespace TarvikFPSRuntime;

// A pick-up bobs between 0.3 and 0.45 m above the ground and turns a degree a frame.
constexpr float bob_low = 0.3f, bob_range = 0.15f, bob_speed = 0.3f, spin = 1;

// Adds the loot component that fits the supply's kind and returns it as its base type, so that
// build_supply can set the mesh for all kinds alike. A gun name without an item is logged and the
// build goes on with a null item; a supply that names no gun is not an error.
LootObject& add_loot(engine::scene_object& o, const camp_supply& s, const gun_items& items) {
    const std::shared_ptr<WeaponItem> item = s.gun.empty() ? nullptr : item_of(items, s.gun);
    if (!s.gun.empty() && !item) engine::log::error("camp: supply '" + std::string(s.name) + "' names no gun");
    switch (s.kind) {
    case supply_kind::ammunition: {
        auto& ammo = o.add_component<LootAmmo>();
        ammo.weaponItem = item;
        const gun* row = find_gun(s.gun);
        // One pick-up holds one box of the gun's ammunition, or 0 rounds when the gun is not in
        // the table.
        ammo.ammoCount = row != nullptr ? row->box : 0;
        ammo.lootSound = std::make_shared<engine::audio_clip>("Ammo Pickup", 0.4f);
        return ammo;
    }
    case supply_kind::health_kit: {
        auto& kit = o.add_component<LootHealthKit>();
        kit.healthPoint = s.health;
        kit.lootSound = std::make_shared<engine::audio_clip>("Health Pickup", 0.5f);
        return kit;
    }
    case supply_kind::gun:
        // Leaves the switch for the code below it, so guns are the case that ends the function.
        break;
    }
    auto& weapon = o.add_component<LootWeapon>();
    weapon.weaponItem = item;
    // A gun is taken by a button press, not just by walking over it.
    weapon.lootMode = LootObject::LootMode::Button;
    weapon.lootSound = std::make_shared<engine::audio_clip>("Gun Pickup", 0.5f);
    return weapon;
}

// The supply's parts on `o`: its box, its sound source, its mesh, its loot and (but a gun) its bobbing.
void build_supply(engine::world& w, engine::scene_object& o, const camp_supply& s, const gun_items& items) {
    const bool gun = s.kind == supply_kind::gun;
    o.set_layer(pickup_layer);
    o.add_component<engine::box_collider>(gun ? engine::vec3{1.0f, 0.2f, 0.2f} : engine::vec3{0.4f, 0.3f, 0.3f});
    o.add_component<engine::audio_source>();
    engine::scene_object& mesh = w.create_object("Mesh", &o);
    mesh.add_component<engine::mesh_renderer>();
    add_loot(o, s, items).objectMesh = mesh;
    // A gun lies still on the ground; only ammunition and health kits bob and turn.
    if (gun) return;
    auto& motion = o.add_component<LootObjectMotion>();
    motion.offset = bob_low;
    motion.range = bob_range;
    motion.verticalSpeed = bob_speed;
    motion.horizontalSpeed = spin;
}

engine::vec3 ground_at(float x, float z) { return on_hunting_ground({x, 0, z}); }

// The stores' spawner: an item per restocked supply, its stand at the supply's point, brought back by the restock
// rule once taken.
void build_spawner(engine::world& w, engine::scene_object& camp, const gun_items& items) {
    engine::scene_object& holder = make_object(w, &camp, "CampSupplySpawner");
    auto& spawner = holder.add_component<SpawnManager>();
    for (const camp_supply& s : camp_supplies) {
        if (s.restock <= 0) continue;
        // The supply is built twice: here as the template the restock rule brings back, and below
        // as a child of the stand, so that the stand already carries its item when it first
        // appears.
        engine::scene_object& supply = w.create_template(std::string(s.name));
        build_supply(w, supply, s, items);
        engine::scene_object& stand = w.create_template(std::string(s.name) + " Stand");
        engine::scene_object& stocked = w.create_object(std::string(s.name), &stand);
        build_supply(w, stocked, s, items);
        engine::scene_object& point = make_object(w, &holder, std::string(s.name) + " Point");
        point.transform().set_position(ground_at(s.x, s.z));

        auto item = std::make_shared<SpawnSettings>();
        item->SetID(std::string(s.name));
        item->target = &stand;
        // One point per item, so a supply returns to the place it was taken from.
        item->points = {point.transform()};
        auto rule = std::make_shared<supply_restock>();
        // The rule keeps a plain pointer to the template, not a copy, so the template has to
        // outlive it.
        rule->supply = &supply;
        rule->delayBeforeSpawn = s.restock;
        rule->timeFormat = "0"; // whole seconds: a countdown of half a minute does not flicker
        item->respawnLogic = rule;
        spawner.spawnItems.push_back(std::move(item));
    }
}

void build_loose(engine::world& w, engine::scene_object& camp, const camp_loose& l) {
    const loose_feel& feel = l.kind == loose_kind::crate ? crate_feel : log_feel;
    engine::scene_object& o = make_object(w, &camp, std::string(l.name));
    // Raised by half its height, so that the box rests on the ground and does not start sunk into
    // it.
    o.transform().set_position(ground_at(l.x, l.z) + engine::vec3{0, feel.height / 2, 0});
    o.transform().set_rotation(engine::quat::euler(0, l.turn, 0));
    o.add_component<engine::box_collider>(engine::vec3{feel.width, feel.height, feel.length});
    o.add_component<engine::rigid_body>().set_mass(feel.mass);
    auto& joint = o.add_component<GrabJoint>();
    // A log is carried across the hunter's way, a crate square in front of him.
    if (l.kind == loose_kind::log) joint.customRotation = {0, 90, 0};
}

// The lookout: its rock and its ramp, static ground the hunter walks on.
void build_lookout(engine::world& w, engine::scene_object& camp) {
    const lookout_rock& r = lookout;
    // Measured once, under the rock's centre, and used for the ramp too, so that the ramp's upper
    // end meets the rock's top edge.
    const float ground = hunting_ground_height(r.x, r.z);
    engine::scene_object& rock = make_object(w, &camp, "Lookout");
    rock.transform().set_position({r.x, ground + r.height / 2, r.z});
    rock.add_component<engine::box_collider>(engine::vec3{r.width, r.height, r.depth});
    engine::scene_object& ramp = make_object(w, &camp, "LookoutRamp");
    // Slope and length of the ramp from its rise and run: a 3 m rise over a 4 m run would give
    // about 36.9 degrees and a 5 m long box.
    const float climb = std::atan2(r.height, r.ramp_length);
    const float length = std::hypot(r.height, r.ramp_length);
    constexpr float thickness = 0.4f;
    // Its top surface runs from the foot on the ground to the rock's south edge at the top.
    const engine::vec3 foot{r.x, ground, r.z - r.depth / 2 - r.ramp_length};
    const engine::vec3 top{r.x, ground + r.height, r.z - r.depth / 2};
    // The factor turns radians into degrees. The minus sign lifts the +z end, the one at the rock.
    const engine::quat turn = engine::quat::euler(-climb * 57.2957795f, 0, 0);
    ramp.transform().set_rotation(turn);
    // The middle of foot and top lies on the walking surface, not in the box's centre. Going down
    // half the thickness along the ramp's own up direction, rather than straight down, keeps the
    // surface exactly on that line.
    ramp.transform().set_position((foot + top) * 0.5f - turn * engine::vec3{0, thickness / 2, 0});
    ramp.add_component<engine::box_collider>(engine::vec3{r.ramp_width, thickness, length});
}

} // namespace

// The holder starts off, so nothing can be picked up until the caller switches it on. The spawner
// and the loop below test restock in opposite ways, so each supply is built by exactly one of
// them.
engine::scene_object& build_camp_supplies(engine::world& w, engine::scene_object& camp, const gun_items& items) {
    engine::scene_object& out = make_object(w, &camp, camp_supplies_name, false);
    build_spawner(w, out, items);
    for (const camp_supply& s : camp_supplies) {
        if (s.restock > 0) continue;
        engine::scene_object& o = make_object(w, &out, std::string(s.name));
        // 0.1 m is half the height of a gun's box, which lays it on the ground; the other kinds
        // start at ground level and get their height from the bobbing.
        o.transform().set_position(ground_at(s.x, s.z) + engine::vec3{0, s.kind == supply_kind::gun ? 0.1f : 0, 0});
        build_supply(w, o, s, items);
    }
    for (const camp_loose& l : camp_loose_objects) build_loose(w, out, l);
    build_lookout(w, out);
    return out;
}

} // namespace content
