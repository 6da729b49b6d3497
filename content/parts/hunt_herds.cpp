#include "content/parts/hunt_herds.h"

#include <array>
#include <cmath>
#include <string>

#include "content/parts/footsteps.h"
#include "content/parts/hunt_animators.h"
#include "content/parts/hunting_terrain.h"
#include "content/parts/scene_objects.h"
#include "engine/anim/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/nav/nav_agent.h"
#include "engine/nav/nav_mesh_surface.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/physics/sphere_collider.h"
#include "engine/terrain/terrain.h"
#include "engine/ui/ui_image.h"
#include "framework/characters/ai/body/ai_footstep_sound_system.h"
#include "missions/EnemyScript.h"
#include "missions/FlyingAi.h"
#include "missions/FlyingAiEvents.h"
#include "missions/HealthBarManager.h"
#include "missions/enemy_body.h"

namespace content {
namespace {

constexpr float ground_patch_width = 70;  // metres across the walkable strip from camp to ground
constexpr float ground_patch_margin = 45; // metres beyond the hunting ground's centre and behind the camp
constexpr float herd_spread = 9;          // metres between the animals' homes
constexpr float loop_radius = 10;         // metres of an animal's grazing loop
constexpr float flight_height = 10;       // metres of a bird's circling
constexpr float flight_radius = 18;
constexpr float prowl_width = 8;     // metres either side of the camp's centre that a prowler's loop passes
constexpr float muzzle_gap = 0.8f;   // metres an animal's front stays off what it walks to
constexpr float terrain_cell = 1.0f; // metres across a nav cell on a terrain

engine::scene_object& child(engine::world& w, engine::scene_object& parent, std::string name, engine::vec3 at) {
    engine::scene_object& o = w.create_object(std::move(name), &parent);
    o.transform().set_position(at);
    return o;
}

// A point of the ground at (x, z), raised by `above`.
engine::vec3 ground_at(engine::vec3 p, float above = 0) { return on_hunting_ground(p) + engine::vec3{0, above, 0}; }

// The level's navigation surface, built from the level's own terrain (put on the walkable layer), or, for a level
// without one, from a flat strip of ground from behind the camp to beyond the hunting ground.
void add_ground(engine::world& w, engine::scene_object& level, const std::string& name, engine::vec3 centre,
                engine::vec3 camp) {
    engine::nav_build_settings nav;
    nav.agent_radius = 0.6f;
    nav.agent_height = 2.0f;
    nav.walkable_layers = 1 << hunt_ground_layer;
    nav.cell_height = 0.2f;
    // The ground's surface detail: a height sample every 6 cells, kept within one cell height of them.
    nav.detail_sample_spacing = 6;
    nav.detail_max_error = 1;
    const engine::vec3 mid = (centre + camp) * 0.5f;
    if (engine::terrain* ground = level.get_component_in_children<engine::terrain>(true)) {
        ground->object().set_layer(hunt_ground_layer);
        nav.cell_size = terrain_cell; // open, rolling grassland: a coarse grid keeps the build short
    } else {
        engine::vec3 along = centre - camp;
        along.y = 0;
        const float length = along.length() + 2 * ground_patch_margin;
        engine::scene_object& patch = child(w, level, name + "_HuntingGround", {mid.x, -0.25f, mid.z});
        patch.set_layer(hunt_ground_layer);
        patch.transform().set_rotation(
            engine::quat::look_rotation(along.sqr_length() > 0 ? along : engine::vec3::forward()));
        patch.add_component<engine::box_collider>(engine::vec3{ground_patch_width, 0.5f, length});
        nav.cell_size = 0.5f;
    }
    child(w, level, name + "_Navigation", mid).add_component<engine::nav_mesh_surface>(nav);
}

// A world-space bar over the enemy's head, facing the camera.
void add_health_bar(engine::world& w, engine::scene_object& enemy, float height,
                    engine::handle<engine::scene_object>& bar, engine::handle<engine::ui_image>& fill) {
    engine::scene_object& holder = w.create_object("HealthBar", &enemy);
    holder.transform().set_local_position({0, height, 0});
    holder.add_component<HealthBarManager>();
    engine::scene_object& image = w.create_object("Fill", &holder);
    fill = image.add_component<engine::ui_image>();
    bar = holder;
}

void add_loop(engine::world& w, engine::scene_object& level, const std::string& enemy_name, engine::vec3 home,
              float radius, float height, float phase, std::vector<engine::handle<engine::transform>>& out) {
    constexpr int points = 4;
    for (int k = 0; k < points; ++k) {
        const float a = phase + static_cast<float>(k) * 6.2831853f / points;
        engine::scene_object& p =
            child(w, level, numbered(enemy_name + "_Waypoint", k),
                  ground_at(home + engine::vec3{std::cos(a) * radius, 0, std::sin(a) * radius}, height));
        out.emplace_back(p.transform());
    }
}

engine::scene_object& add_ground_animal(engine::world& w, engine::scene_object& level, const std::string& name,
                                        const animal& kind, engine::vec3 home, engine::vec3 camp, float phase,
                                        const std::shared_ptr<const TarvikFPSRuntime::FootstepMapping>& paws) {
    engine::scene_object& creature = child(w, level, name, ground_at(home));
    creature.set_layer(enemy_layer);
    creature.set_tag("Enemy");
    creature.add_component<engine::box_collider>(kind.body, engine::vec3{0, kind.body.y * 0.5f, 0});
    creature.add_component<enemy_body>();
    auto& agent = creature.add_component<engine::nav_agent>();
    agent.set_speed(kind.walk);
    agent.set_angular_speed(240);
    // It stops with its muzzle short of what it walks to, so it never stands inside the hunter.
    const float stop = kind.body.z * 0.5f + muzzle_gap;
    agent.set_stopping_distance(stop);
    auto& anim = creature.add_component<engine::animator>();
    anim.set_controller(ground_animal_controller(kind.clips));
    creature.add_component<engine::audio_source>();
    tune_footsteps(creature.add_component<TarvikFPSRuntime::AI::AIFootstepSoundSystem>(), paws, paw_bands);
    auto& enemy = creature.add_component<EnemyScript>();
    enemy.moveSpeed = kind.walk;
    enemy.RunSpeed = kind.run;
    enemy.attackRadius = kind.notice;
    enemy.AttackThreshold = kind.reach;
    enemy.OnAttackArea = kind.reach + 0.5f;
    enemy.AttackValue = kind.bite;
    enemy.attackCooldown = kind.cooldown;
    enemy.maxHealth = kind.health;
    enemy.DeathName = std::string(kind.death_sound);
    enemy.StartMove = true;
    enemy.waypointThreshold = stop + 0.5f; // the agent arrives `stop` short of each point
    add_health_bar(w, creature, kind.body.y + 0.6f, enemy.HealthObject, enemy.Healthbar);
    if (kind.prowls) {
        // Out through the camp and back to its ground.
        for (engine::vec3 p : {home, camp + engine::vec3{prowl_width, 0, 0}, camp + engine::vec3{-prowl_width, 0, 0}})
            enemy.waypoints.emplace_back(
                child(w, level, numbered(name + "_Waypoint", static_cast<int>(enemy.waypoints.size())), ground_at(p))
                    .transform());
    } else {
        add_loop(w, level, name, home, loop_radius, 0, phase, enemy.waypoints);
    }
    return creature;
}

engine::scene_object& add_bird(engine::world& w, engine::scene_object& level, const std::string& name,
                               const bird_kind& kind, engine::vec3 centre, float phase) {
    engine::scene_object& bird =
        child(w, level, name, ground_at(centre + engine::vec3{flight_radius, 0, 0}, flight_height));
    bird.set_layer(enemy_layer);
    bird.set_tag("Enemy");
    auto& ai = bird.add_component<FlyingAi>();
    bird.add_component<engine::sphere_collider>(0.6f);
    bird.add_component<enemy_body>();
    auto& body = bird.add_component<engine::rigid_body>();
    body.set_mass(6);
    body.set_freeze_rotation(true);
    engine::scene_object& model = w.create_object("Model", &bird);
    auto& anim = model.add_component<engine::animator>();
    anim.set_controller(flying_enemy_controller());
    model.add_component<FlyingAiEvents>().CurrentAi = ai;
    engine::scene_object& wings = w.create_object("Wings", &bird);
    wings.set_layer(enemy_layer);
    ai.allcoliiders.emplace_back(wings.add_component<engine::box_collider>(engine::vec3{2.2f, 0.3f, 0.8f}));
    wings.add_component<enemy_body>();
    engine::scene_object& feet = w.create_object("Feet", &bird);
    feet.set_layer(enemy_layer);
    feet.transform().set_local_position({0, -0.5f, 0});
    ai.GroundCollider = feet.add_component<engine::box_collider>(engine::vec3{0.5f, 0.4f, 0.5f});
    feet.add_component<enemy_body>();
    ai.animator = anim;
    ai.rb = body;
    ai.maxHealth = kind.health;
    ai.flyingSpeed = kind.speed;
    ai.flyingSpeedWhenHit = kind.dive;
    ai.attackRadius = kind.notice;
    ai.AttackThreshold = kind.reach;
    ai.OnAttackArea = kind.area;
    ai.AttackValue = kind.claw;
    ai.DeathName = "Hit";
    add_health_bar(w, bird, 1.2f, ai.HealthObject, ai.Healthbar);
    add_loop(w, level, name, centre, flight_radius, flight_height, phase, ai.flyingWaypoints);
    return bird;
}

// Every collider of an animal is its hide.
void dress_in(engine::scene_object& animal, const std::shared_ptr<engine::physic_material>& hide) {
    for (engine::collider* c : animal.get_components_in_children<engine::collider>(true)) c->set_material(hide);
}

} // namespace

int birds_in(const hunt_level& l) { return l.herd >= 3 ? 1 : 0; }

void add_hunt_herd(engine::world& w, engine::scene_object& level, std::string_view level_name, const hunt_level& l,
                   const bird_kind& bird, engine::vec3 camp,
                   const std::shared_ptr<const TarvikFPSRuntime::FootstepMapping>& paws,
                   const std::shared_ptr<engine::physic_material>& hide) {
    const std::string name(level_name);
    const engine::vec3 centre = level.transform().position() + engine::vec3{0, 0, 30};
    add_ground(w, level, name, centre, camp);
    const animal& kind = animals[static_cast<std::size_t>(animal_number(l.animal))];
    const int ground = l.herd - birds_in(l);
    for (int n = 0; n < ground; ++n) {
        const float offset = (static_cast<float>(n) - static_cast<float>(ground - 1) * 0.5f) * herd_spread;
        dress_in(add_ground_animal(w, level, numbered(name + "_" + std::string(kind.name), n), kind,
                                   centre + engine::vec3{offset, 0, 0}, camp, static_cast<float>(n) * 1.3f, paws),
                 hide);
    }
    for (int b = 0; b < birds_in(l); ++b)
        dress_in(
            add_bird(w, level, numbered(name + "_" + std::string(bird.name), b), bird, centre, static_cast<float>(b)),
            hide);
}

} // namespace content
