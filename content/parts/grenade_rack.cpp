/*
 * Makes the hunters' grenades in two stages. First comes one pooled template per table row,
 * holding the fuse, the blast and its damage bands; then, for each player, a set of weapons that
 * throw those shared templates. The two stages are joined by position: entry i of the templates
 * belongs to row i of the table. The templates must therefore be made before any player is armed,
 * and from the same table.
 */
#include "content/parts/grenade_rack.h"

#include <memory>
#include <string>

#include "content/data/grenades.h"
#include "content/parts/hunt_herds.h"
#include "content/parts/scene_objects.h"
#include "engine/anim/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/rigid_body.h"
#include "engine/physics/sphere_collider.h"
#include "engine/render/particle_system.h"
#include "engine/ui/sprite.h"
#include "framework/characters/camera/camera_shake.h"
#include "framework/core/mapping/explosion_mapping.h"
#include "framework/core/values/layer_names.h"
#include "framework/weapons/ammo/weapon_ammo_system.h"
#include "framework/weapons/grenades/physics_grenade.h"
#include "framework/weapons/grenades/weapon_grenade_system.h"
#include "framework/weapons/inventory/grenade_item.h"
#include "framework/weapons/inventory/weapon_identifier.h"

namespace content {
namespace {

using namespace TarvikFPSRuntime;

constexpr float grenade_mass = 0.4f;      // kg
constexpr float grenade_size = 0.06f;     // metres, radius
constexpr float blast_sound_seconds = 1.8f;
// Where the hand lets go, from the camera: a little right, below and ahead, tilted up so that it arcs.
constexpr engine::vec3 release_point{0.2f, -0.1f, 0.5f};
// Tilted 12 degrees up, the throw direction rises about 0.21 m for each metre along it (sin 12°)
// when the camera is level.
constexpr float release_pitch = -12; // degrees (negative looks up)

// The camera shake of the close bands: a short hard jolt.
std::shared_ptr<CameraShake::Shake> blast_shake() {
    return std::make_shared<CameraShake::Shake>(CameraShake::Shake::Target::Both,
                                                CameraShake::ShakeProperty(0.08f, 18, 0.6f, nullptr),
                                                CameraShake::ShakeProperty(2.5f, 18, 0.6f, nullptr));
}

std::shared_ptr<ExplosionMapping> bands_of(const grenade_kind& kind) {
    // One shake object is shared by those bands of the kind that shake; the others get null. The
    // bands keep their order from the table.
    const auto shake = blast_shake();
    std::vector<ExplosionProperty> bands;
    for (const explosion_band& b : kind.bands)
        bands.emplace_back(b.damage, 0.0f, b.push, b.lift, b.from, b.to, b.shake ? shake : nullptr);
    auto mapping = std::make_shared<ExplosionMapping>();
    mapping->SetMappingValues(std::move(bands));
    return mapping;
}

PhysicsGrenade& make_grenade(engine::world& w, const grenade_kind& kind) {
    engine::scene_object& t = w.create_template(std::string(kind.name) + " Grenade");
    auto& body = t.add_component<engine::rigid_body>();
    body.set_mass(grenade_mass);
    t.add_component<engine::sphere_collider>(grenade_size);
    t.add_component<engine::audio_source>();
    // The body and the blast are separate children, so either can be switched without the other,
    // while the rigid body, collider and sound stay on the root.
    engine::scene_object& shell = make_object(w, &t, "Body");
    engine::scene_object& blast = make_object(w, &t, "Blast", false);
    auto& effect = blast.add_component<engine::particle_system>();
    effect.set_duration(kind.blast_seconds);
    // With no loop and no play on awake, the effect is a single burst that has to be started by a
    // call; switching its object on is not enough.
    effect.set_loop(false);
    effect.set_play_on_awake(false);
    auto& grenade = t.add_component<PhysicsGrenade>();
    grenade.SetPoolObjectID(std::string(kind.name) + " Grenade"); // stable across loads and runs
    grenade.SetDelayedTime(kind.fuse);
    grenade.grenadeObject = shell;
    grenade.explosionEffect = effect;
    grenade.explosionSound = std::make_shared<engine::audio_clip>("Grenade Blast", blast_sound_seconds);
    grenade.radius = kind.radius;
    // A bit mask with one bit per layer, so the blast looks at these two layers alone. Layers 3
    // and 8, for example, would give 8 + 256 = 264.
    grenade.cullingLayer = (1 << enemy_layer) | (1 << LayerNames::NameToLayer("Player"));
    grenade.explosionProperties = bands_of(kind);
    return grenade;
}

engine::scene_object& make_weapon(engine::world& w, engine::scene_object& container, const grenade_kind& kind,
                                  PhysicsGrenade& grenade) {
    engine::scene_object& weapon = make_object(w, &container, std::string(kind.name), false);
    weapon.add_component<engine::animator>();
    auto& magazine = weapon.add_component<WeaponAmmoSystem>();
    // The limit and the starting count are separate columns of the table, so a hunter can set out
    // with fewer grenades than he can carry.
    magazine.maxAmmoCount = kind.most;
    magazine.ammoCount = kind.count;
    auto item = std::make_shared<GrenadeItem>();
    item->SetDisplayName(std::string(kind.name));
    item->SetSprite(engine::make_sprite(std::string(kind.name) + " Icon"));
    // arm_player_templates reads the item back from this component to fill the grenade slots, so a
    // weapon without it could not be put in the inventory.
    weapon.add_component<WeaponIdentifier>().item = item;
    // A child of the weapon, which hangs under the player's camera, so the release point and its
    // tilt follow the hunter's view.
    engine::scene_object& hand = make_object(w, &weapon, "Throw Point");
    hand.transform().set_local_position(release_point);
    hand.transform().set_local_euler_angles({release_pitch, 0, 0});
    auto& thrower = weapon.add_component<WeaponGrenadeSystem>();
    thrower.grenade = grenade;
    thrower.throwPoint = hand.transform();
    thrower.force = kind.force;
    thrower.throwRate = kind.rate;
    thrower.timeToThrow = kind.delay;
    return weapon;
}

} // namespace

grenade_templates make_grenade_templates(engine::world& w) {
    grenade_templates made;
    for (const grenade_kind& kind : grenades) made.emplace_back(make_grenade(w, kind));
    return made;
}

std::vector<engine::scene_object*> build_grenade_weapons(engine::world& w, engine::scene_object& container,
                                                         const grenade_templates& thrown) {
    std::vector<engine::scene_object*> weapons;
    // Stops at the shorter of the two lists and passes over a template that is gone. While all
    // templates live, weapon i matches table row i, and arm_player_templates counts on that when
    // it hands out the slots.
    for (std::size_t i = 0; i < grenades.size() && i < thrown.size(); ++i)
        if (PhysicsGrenade* grenade = thrown[i].get())
            weapons.push_back(&make_weapon(w, container, grenades[i], *grenade));
    return weapons;
}

} // namespace content
