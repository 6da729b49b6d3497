/*
 * Turns the rows of the gun table into guns that hunters can hold, drop and pick up. The items
 * come first and are passed in, so that a gun in the hands and the same gun on the ground refer to
 * one item. Arming the players then makes the shared templates once and hangs a rack under each
 * camera: guns, grenades, the quick actions that need both, and last the inventory. A row's index
 * is worked out from its address, so the guns passed about here must be references into the table
 * and never copies.
 */
#include "content/parts/gun_rack.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <string>

#include "content/data/grenades.h"
#include "content/data/guns.h"
#include "content/glue/hit_decals.h"
#include "content/parts/camp_supplies.h"
#include "content/parts/grenade_rack.h"
#include "content/parts/gun_sights.h"
#include "content/parts/hunt_herds.h"
#include "engine/anim/animator.h"
#include "engine/app/log.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/sprite.h"
#include "framework/core/mapping/decal_mapping.h"
#include "framework/core/mapping/recoil_mapping.h"
#include "framework/core/pooling/pool_manager.h"
#include "framework/core/values/layer_names.h"
#include "framework/core/values/lnc.h"
#include "framework/weapons/ammo/weapon_default_reload_system.h"
#include "framework/weapons/ammo/weapon_sequential_reload_system.h"
#include "framework/weapons/animation/bullet_shell.h"
#include "framework/weapons/animation/weapon_animation_system.h"
#include "framework/weapons/animation/weapon_bullet_shell_effect.h"
#include "framework/weapons/grenades/quick_grenade_thrower.h"
#include "framework/weapons/grenades/quick_melee_attacker.h"
#include "framework/weapons/grenades/weapon_grenade_system.h"
#include "framework/weapons/inventory/fp_inventory.h"
#include "framework/weapons/inventory/grenade_item.h"
#include "framework/weapons/inventory/weapon_identifier.h"
#include "framework/weapons/loot/loot_weapon.h"
#include "framework/weapons/shooting/weapon_ray_shooting_system.h"

namespace content {
namespace {

using namespace TarvikFPSRuntime;
using FireMode = WeaponShootingSystem::FireMode;

// The inventory's two groups: the template's own gun and the sidearm.
constexpr const char* primary_group = "Primary";
constexpr const char* secondary_group = "Secondary";

// Where the guns sit in front of the camera, metres.
constexpr engine::vec3 hold_position{0.15f, -0.15f, 0.3f};

// A spent cartridge case: 10 g, thrown out of the ejection port to the gun's right at 3 m/s.
constexpr float shell_mass = 0.01f;          // kg
// Used only to work out the ejection impulse in build_gun, together with the shell's mass.
constexpr float shell_ejection_speed = 3.0f; // m/s
// Also sets the size of the shell pools: a longer life means more shells lying about at once and
// so more copies made at load.
constexpr float shell_life = 4.0f;           // seconds in the world before it goes back to its pool

// A pattern for every movement state the walking hunter reports, scaled by its motion's and flags' factors.
std::shared_ptr<RecoilMapping> recoil_of(const gun& r) {
    auto mapping = std::make_shared<RecoilMapping>();
    // `set` is a bit mask over the walking flags. With three flags it runs from 0 to 7, and 5
    // (binary 101) means the first and third are on. Each motion gets a pattern for each set, so
    // no combination is left without one.
    for (std::size_t m = 0; m < walking_motions.size(); ++m)
        for (unsigned set = 0; set < (1u << walking_flags.size()); ++set) {
            // The factor tables are read with the index of the motion and flag tables, so their
            // rows must stay in the same order. Factors multiply: a motion of 1.5 with one flag of
            // 2 gives 3.
            float factor = recoil_motions[m].factor;
            for (std::size_t f = 0; f < walking_flags.size(); ++f)
                if ((set & (1u << f)) != 0) factor *= recoil_flags[f].factor;
            RecoilPattern p;
            // A larger `accuracy` means a wider spread, not a tighter one. With accuracy 0.5 and
            // factor 3 the shots scatter between -1.5 and 1.5 both ways.
            const float spread = r.accuracy * factor;
            p.verticalBulletSpread = RangedFloat(-spread, spread, -10, 10);
            p.horizontalBulletSpread = RangedFloat(-spread, spread, -10, 10);
            // The kick stops growing at factor 2, while the spread above keeps the full factor.
            // With kick 1 and factor 3 the climb is 2: the vertical impulse lies between 1 and 2,
            // the horizontal between -0.6 and 0.6.
            const float climb = r.kick * std::min(factor, 2.0f);
            p.verticalRecoilImpulse = RangedFloat(climb * 0.5f, climb, -10, 10);
            p.horizontalRecoilImpulse = RangedFloat(-climb * 0.3f, climb * 0.3f, -10, 10);
            mapping->Add(walking_state(walking_motions[m], set), p);
        }
    return mapping;
}

// Templates and assets every gun shares, made once per world: spent shells by calibre, the recoil of each gun, and
// the scene's impact decals by surface (none without them).
struct shared_parts {
    // One entry per gun row, even where two rows name the same shell. Such templates carry the
    // same pool ID, so their shells come from one pool.
    std::array<engine::handle<BulletShell>, guns.size()> shells;
    std::array<std::shared_ptr<RecoilMapping>, guns.size()> recoil; // by gun row
    std::shared_ptr<DecalMapping> decals;
    grenade_templates grenades;
};

BulletShell& make_shell(engine::world& w, std::string_view name) {
    engine::scene_object& t = w.create_template(std::string(name));
    t.set_layer(LayerNames::NameToLayer(LNC::Weapon)); // with the guns: it never strikes the hunter
    auto& body = t.add_component<engine::rigid_body>();
    body.set_mass(shell_mass);
    t.add_component<engine::box_collider>(engine::vec3{0.01f, 0.01f, 0.03f});
    t.add_component<engine::audio_source>();
    auto& shell = t.add_component<BulletShell>();
    shell.SetPoolObjectID(std::string(name)); // stable across loads and runs
    shell.sound = std::make_shared<engine::audio_clip>("Shell Drop", 0.3f);
    shell.SetDelayedTime(shell_life);
    return shell;
}

// Shells one gun can have in the world at once: a shot each `rate` seconds for a shell's life, and one more for the
// shot of the frame a shell goes back.
int shells_in_flight(const gun& r) { return static_cast<int>(std::ceil(shell_life / r.rate)) + 1; }

// The shell's pool filled as the scene loads, so that firing never copies a template mid-hunt. The pool service
// outlives loads: a pool made by an earlier load keeps its copies and is only topped up.
void warm_shell_pool(BulletShell& shell, int count) {
    PoolManager* pools = Singleton<PoolManager>::Instance();
    if (pools == nullptr) return;
    // A pool that does not exist yet is made with `count` free copies. One that exists is enlarged
    // only when both its length and its size are below `count`, so a smaller request never shrinks
    // it.
    PoolContainer* pool = pools->GetPoolContainer(&shell);
    if (pool == nullptr)
        pools->InstantiateContainer(&shell, PoolContainer::Allocator::Free, count);
    else if (pool->GetLength() < count && pool->GetSize() < count)
        pool->Reallocate(PoolContainer::Allocator::Free, count);
}

shared_parts make_shared_parts(engine::world& w, std::shared_ptr<DecalMapping> decals) {
    shared_parts parts;
    // All shells are made before the first pool is filled in the loop below, which then only has
    // to read them.
    for (std::size_t i = 0; i < guns.size(); ++i) {
        parts.shells[i] = make_shell(w, guns[i].shell);
        parts.recoil[i] = recoil_of(guns[i]);
    }
    for (std::size_t i = 0; i < guns.size(); ++i) {
        // The largest need of the calibre counts, not the sum. Rates of 0.5 and 0.25 s with a 4 s
        // life need 9 and 17 shells, so both rows ask for 17. As they ask for the same number, the
        // order of the rows does not matter.
        int most = 0; // guns of one calibre share their shells' pool
        for (const gun& r : guns)
            if (r.shell == guns[i].shell) most = std::max(most, shells_in_flight(r));
        if (BulletShell* shell = parts.shells[i].get()) warm_shell_pool(*shell, most);
    }
    // Without decals an empty mapping takes their place, so the bullets and the melee strike are
    // handed a real object and not null.
    parts.decals = decals ? std::move(decals) : std::make_shared<DecalMapping>();
    parts.grenades = make_grenade_templates(w);
    return parts;
}

// The gun's quick action: the throw of the player's first grenade kind, or a strike at what stands in front.
void add_quick_action(engine::scene_object& weapon, const gun& r, WeaponGrenadeSystem* grenades,
                      const shared_parts& parts) {
    // A row that asks for a throw gets no quick action when the player has no grenade weapon; it
    // does not fall back to the strike.
    if (r.quick == quick_action::grenade_throw && grenades != nullptr) {
        auto& thrower = weapon.add_component<QuickGrenadeThrower>();
        thrower.weaponGrenadeSystem = *grenades;
        thrower.throwKey = quick_throw.key;
        thrower.timeToThrow = quick_throw.delay;
    } else if (r.quick == quick_action::melee) {
        auto& strike = weapon.add_component<QuickMeleeAttacker>();
        // The strike starts from the gun's muzzle point. This reads the shooting system off the
        // weapon, so build_gun must have finished with it first.
        strike.attackPoint = weapon.get_component<WeaponShootingSystem>()->firePoint;
        strike.range = quick_melee.reach;
        strike.damage = quick_melee.damage;
        strike.timeToAttack = quick_melee.delay;
        strike.attackRate = quick_melee.rate;
        strike.attackKey = quick_melee.key;
        strike.attackSound = std::make_shared<engine::audio_clip>("Melee Strike", 0.3f);
        strike.decalMapping = parts.decals;
        strike.attackLayer = 1 << enemy_layer;
        strike.SetAttackState("Melee");
    }
}

WeaponReloadSystem& add_reload(engine::scene_object& weapon, const gun& r) {
    // For a gun loaded round by round the two times change meaning: base_reload is the time of one
    // round, and full_reload is used for both the start and the end. With 0.6 and 0.5,
    // iterationTime is 0.6, and startTime and endTime are 0.5 each.
    if (r.reload == reload_kind::one_by_one) {
        auto& reload = weapon.add_component<WeaponSequentialReloadSystem>();
        reload.iterationTime = r.base_reload;
        reload.startTime = r.full_reload;
        reload.endTime = r.full_reload;
        return reload;
    }
    auto& reload = weapon.add_component<WeaponDefaultReloadSystem>();
    // Only `realistic` is asked for by name here; any kind other than that and one_by_one gets the
    // default reload.
    reload.reloadType = r.reload == reload_kind::realistic ? WeaponDefaultReloadSystem::ReloadType::Realistic
                                                           : WeaponDefaultReloadSystem::ReloadType::Default;
    reload.baseReloadTime = r.base_reload;
    reload.fullReloadTime = r.full_reload;
    return reload;
}

// What a gun becomes in the world: a loose object of its weight, lying sideways, that the hunter loots back by the
// loot button.
engine::scene_object& make_drop_template(engine::world& w, const gun& r, std::shared_ptr<WeaponItem> item) {
    // The body, collider and loot component sit on the root, and the visible mesh on a child, so
    // the mesh can be switched without stopping the rest. The template keeps its own share of the
    // item, which is what the hunter gets back on looting.
    engine::scene_object& t = w.create_template(std::string(r.name) + " Drop");
    t.set_layer(pickup_layer);
    t.add_component<engine::box_collider>(engine::vec3{0.12f, 0.2f, 1.0f});
    t.add_component<engine::rigid_body>().set_mass(r.weight);
    t.add_component<engine::audio_source>();
    engine::scene_object& mesh = w.create_object("Mesh", &t);
    mesh.add_component<engine::mesh_renderer>();
    auto& loot = t.add_component<LootWeapon>();
    loot.objectMesh = mesh;
    loot.weaponItem = std::move(item);
    loot.lootMode = LootObject::LootMode::Button;
    loot.lootSound = std::make_shared<engine::audio_clip>("Gun Pickup", 0.5f);
    return t;
}

engine::scene_object& build_gun(engine::world& w, engine::scene_object& container, const gun& r,
                                const shared_parts& parts, const std::shared_ptr<WeaponItem>& item) {
    engine::scene_object& weapon = w.create_object(std::string(r.name), &container);
    // Switched off before the components go on, so that none of them becomes active while the gun
    // is half built.
    weapon.set_active(false);
    weapon.transform().set_local_position(hold_position);
    weapon.add_component<engine::animator>();
    weapon.add_component<engine::audio_source>();
    // Both kinds of reload share the ammunition fields of their base class, so the counts are set
    // here once for either. The gun starts with a full magazine and a full reserve.
    WeaponReloadSystem& reload = add_reload(weapon, r);
    reload.maxAmmoCount = r.magazine;
    reload.ammoCount = r.magazine;
    reload.maxClipCount = r.reserve;
    reload.clipCount = r.reserve;
    weapon.add_component<WeaponIdentifier>().item = item;

    engine::scene_object& muzzle = w.create_object("Muzzle", &weapon);
    muzzle.transform().set_local_position({0, 0, 0.5f});
    auto& shooting = weapon.add_component<WeaponRayShootingSystem>();
    shooting.firePoint = &muzzle.transform();
    shooting.fireMode = r.fire == fire_kind::automatic ? FireMode::Free : FireMode::Single;
    shooting.singleFireRate = r.rate;
    // Both rates take the same column, so the table needs one rate per gun whichever fire mode is
    // chosen above.
    shooting.freeFireRate = r.rate;
    shooting.fireRange = r.range;
    // The distance from the start of the table is the row's index. A copy of a row would have an
    // address outside the table and give a meaningless index.
    shooting.recoilMapping = parts.recoil[static_cast<std::size_t>(&r - guns.data())];
    shooting.fireSounds.normalFireSounds = {std::make_shared<engine::audio_clip>(std::string(r.name) + " Shot", 0.4f)};
    shooting.fireSounds.dryFireSounds = {std::make_shared<engine::audio_clip>("Dry Click", 0.1f)};
    // Each built gun has a bullet item of its own, as damage, pellet count and spread differ from
    // gun to gun; the decal mapping in it is the shared one.
    auto bullets = std::make_shared<BulletItem>();
    bullets->SetDisplayName(std::string(r.name) + " Rounds");
    bullets->damage = r.damage;
    bullets->ballsNumber = r.pellets;
    bullets->ballsVariance = r.spread;
    bullets->decalMapping = parts.decals;
    shooting.bulletItem = bullets;
    weapon.add_component<hit_decals>(); // each hit leaves its surface's mark

    auto& hands = weapon.add_component<WeaponAnimationSystem>();
    hands.swaySystem = {0.02f, 0.04f, 4};
    hands.takeInTime = 0.6f;
    hands.takeOutTime = 0.4f;
    engine::scene_object& ejector = w.create_object("Ejector", &weapon);
    ejector.transform().set_local_position({0.03f, 0.02f, 0.1f});
    // A quarter turn about the upright axis points the ejector's forward direction to the gun's
    // right, the way the shells are thrown.
    ejector.transform().set_local_euler_angles({0, 90, 0});
    auto& shells = weapon.add_component<WeaponBulletShellEffect>();
    shells.throwPoint = &ejector.transform();
    // 0.01 kg at 3 m/s makes an impulse of 0.03. Since the mass is a factor here, a change to
    // shell_mass leaves the ejection speed as it was.
    shells.throwForce = shell_mass * shell_ejection_speed; // the impulse of that speed
    shells.bulletShell = parts.shells[static_cast<std::size_t>(&r - guns.data())];
    add_crosshair(weapon, r.crosshair);
    if (r.scope) add_scope(w, weapon);
    return weapon;
}

// A group with a single slot. The item is read from the weapon's identifier, so the weapon has to
// be built before this is called.
std::shared_ptr<InventoryGroup::Slots> slots_of(engine::key_code key, engine::scene_object& weapon) {
    return std::make_shared<InventoryGroup::Slots>(
        InventoryGroup::Slots{{key, weapon.get_component<WeaponIdentifier>()->item}});
}

} // namespace

gun_items make_gun_items(engine::world& w) {
    gun_items items;
    for (std::size_t i = 0; i < guns.size(); ++i) {
        // Items are stored by row, the order item_of relies on. The item is made before its drop
        // template because each refers to the other: the item names the template to drop, and the
        // template names the item to give back. The throw grows with the weight, so a 4 kg gun
        // gets 10 and a 1 kg gun 2.5, and both leave at the same speed.
        const gun& r = guns[i];
        auto item = std::make_shared<WeaponItem>();
        item->SetDisplayName(std::string(r.name));
        item->SetGroup(r.sidearm ? secondary_group : primary_group);
        item->SetSprite(engine::make_sprite(std::string(r.name) + " Icon"));
        // Thrown at 2.5 m/s a metre ahead of the hands, turned to lie across the way.
        item->SetDropObject(DropObject(&make_drop_template(w, r, item), r.weight * 2.5f,
                                       std::make_shared<engine::audio_clip>("Gun Drop", 0.6f), 1, {0, 90, 0}));
        // Moved only now: the drop template above has already taken its own share of the item.
        items[i] = std::move(item);
    }
    return items;
}

std::shared_ptr<WeaponItem> item_of(const gun_items& items, std::string_view name) {
    // An unknown name gives a null item and no error; callers that need a message have to look the
    // name up themselves.
    const gun* r = find_gun(name);
    return r != nullptr ? items[static_cast<std::size_t>(r - guns.data())] : nullptr;
}

engine::scene_object& make_gun(engine::world& w, engine::scene_object& container, std::string_view name) {
    const gun* r = find_gun(name);
    if (r == nullptr) {
        engine::log::error("guns: no gun named '" + std::string(name) + "'; the rifle stands in");
        r = picker_guns.front();
    }
    // Makes a full set of shared parts and items for this one gun, so a call per gun repeats all
    // those templates. To arm several hunters use arm_player_templates. The gun made here has an
    // empty decal mapping and gets no quick action.
    return build_gun(w, container, *r, make_shared_parts(w, nullptr), item_of(make_gun_items(w), r->name));
}

void arm_player_templates(engine::world& w, std::span<const engine::handle<engine::scene_object>> players,
                          const gun_items& items, std::shared_ptr<DecalMapping> decals) {
    // Made once, outside the loop, so all players' guns use the same shell, recoil, decal and
    // grenade parts.
    const shared_parts parts = make_shared_parts(w, std::move(decals));
    for (const auto& handle : players) {
        engine::scene_object* player = handle.get();
        if (player == nullptr) continue;
        const std::string& name = player->name();
        // Takes what follows the first underscore, so "Player_X" looks up "X". In a name without
        // an underscore, find gives npos, adding 1 wraps it to 0, and the whole name is looked up.
        const gun* r = find_gun(std::string_view(name).substr(name.find('_') + 1));
        if (r == nullptr) {
            engine::log::error("guns: player template '" + name + "' names no gun of the table; it goes unarmed");
            continue;
        }
        // The rack hangs under the camera, so the guns follow the view. A player without a camera
        // carries it on his own object.
        auto* camera = player->get_component_in_children<engine::camera>(true);
        engine::scene_object& holder = camera != nullptr ? camera->object() : *player;
        engine::scene_object& container = w.create_object("Weapons", &holder);
        // The own gun first: the first weapon of the rack is the template's gun; the grenades after the guns.
        std::vector<std::pair<engine::scene_object*, const gun*>> rack;
        engine::scene_object& primary = build_gun(w, container, *r, parts, item_of(items, r->name));
        engine::scene_object& pistol = build_gun(w, container, sidearm, parts, item_of(items, sidearm.name));
        // Each weapon is kept with its row, because the quick actions are added in a later pass
        // that needs both.
        rack.emplace_back(&primary, r);
        rack.emplace_back(&pistol, &sidearm);
        // The two guns already built are told by address and passed over, so the rest of the table
        // follows without repeating them.
        for (const gun& other : guns)
            if (&other != r && &other != &sidearm)
                rack.emplace_back(&build_gun(w, container, other, parts, item_of(items, other.name)), &other);
        const std::vector<engine::scene_object*> thrown = build_grenade_weapons(w, container, parts.grenades);
        // The quick throw needs the first grenade weapon, yet the grenades must come after the
        // guns in the container. That is why the quick actions wait for a pass of their own. With
        // no grenades `first` is null, and the throw is left out.
        WeaponGrenadeSystem* first = thrown.empty() ? nullptr : thrown.front()->get_component<WeaponGrenadeSystem>();
        for (const auto& [weapon, row] : rack) add_quick_action(*weapon, *row, first, parts);
        auto grenade_slots = std::make_shared<InventoryGroup::Slots>();
        // Weapon i takes the key of table row i, which holds because build_grenade_weapons keeps
        // the table's order.
        for (std::size_t i = 0; i < thrown.size(); ++i)
            grenade_slots->emplace_back(grenades[i].slot, thrown[i]->get_component<WeaponIdentifier>()->item);
        auto& inventory = player->add_component<FPInventory>();
        inventory.weaponsContainer = &container.transform();
        // Only the own gun, the sidearm and the grenades get a slot. The other guns hang in the
        // container without one, so they are not part of the starting equipment.
        inventory.groups = {InventoryGroup(primary_group, slots_of(engine::key_code::digit1, primary)),
                            InventoryGroup(secondary_group, slots_of(engine::key_code::digit2, pistol)),
                            InventoryGroup(GrenadeItem::GroupName, grenade_slots)};
        // The same key as the primary slot above, so the hunter starts with his own gun; the two
        // must be changed together.
        inventory.startWeaponKey = engine::key_code::digit1;
    }
}

} // namespace content
