/*
 * Builds one range soldier as a child of a level: a capsule with a navigation agent and animator,
 * a humanoid body, eyesight, health, a carried item and a small state machine of behaviours. The
 * soldier's kind picks both the tuning numbers and the state machine: guards patrol, chase and
 * strike, gunners shoot from their post, scouts patrol and flee when hurt. Behaviours refer to
 * each other by name, and transitions carry the conditions that move a soldier between them. The
 * body and the hand are made before the parts that look up bones or take the hand's transform. All
 * soldiers share one animation graph, while each gets its own behaviours, conditions and patrol
 * points.
 */
#include "content/parts/range_soldiers.h"

#include <string>

#include "content/data/footsteps.h"
#include "content/data/hunter_body.h"
#include "content/glue/range_soldier_glue.h"
#include "content/parts/footsteps.h"
#include "content/parts/humanoid_body.h"
#include "engine/anim/animator.h"
#include "engine/anim/animator_controller.h"
#include "engine/anim/animator_graph.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/world.h"
#include "engine/nav/nav_agent.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/layer_mask.h"
#include "engine/physics/rigid_body.h"
#include "framework/characters/ai/behaviours/ai_follow_behaviour.h"
#include "framework/characters/ai/behaviours/ai_idle_behaviour.h"
#include "framework/characters/ai/behaviours/ai_melee_combat_behaviour.h"
#include "framework/characters/ai/behaviours/ai_ranged_combat_behaviour.h"
#include "framework/characters/ai/behaviours/ai_run_away_behaviour.h"
#include "framework/characters/ai/behaviours/ai_walking_behaviour.h"
#include "framework/characters/ai/body/ai_adaptive_ragdoll.h"
#include "framework/characters/ai/body/ai_footstep_sound_system.h"
#include "framework/characters/ai/body/ai_health.h"
#include "framework/characters/ai/body/ai_ik_system.h"
#include "framework/characters/ai/body/ai_item_dropper.h"
#include "framework/characters/ai/conditions/delay_condition.h"
#include "framework/characters/ai/conditions/distance_condition.h"
#include "framework/characters/ai/conditions/on_find_target_condition.h"
#include "framework/characters/ai/conditions/on_kill_targets_condition.h"
#include "framework/characters/ai/conditions/on_lost_target_condition.h"
#include "framework/characters/ai/conditions/on_take_damage_condition.h"
#include "framework/characters/ai/core/ai_core.h"
#include "framework/characters/ai/navigation/ai_animator_agent.h"
#include "framework/characters/ai/navigation/ai_auto_croucher.h"
#include "framework/characters/ai/navigation/destination_map.h"
#include "framework/characters/ai/perception/ai_field_of_view.h"
#include "framework/characters/ai/perception/ai_look_at.h"
#include "framework/core/mapping/footstep_mapping.h"
#include "framework/core/values/layer_names.h"
#include "framework/core/values/tnc.h"
#include "framework/weapons/shooting/bullet_item.h"

namespace content {
namespace {

namespace AI = TarvikFPSRuntime::AI;
using engine::vec3;

// The capsule's centre is lifted by half the height, 0.9 m, so the object's origin lies at the
// feet and posts can be given as ground points.
constexpr float soldier_height = 1.8f, soldier_radius = 0.4f;
constexpr float eye_height = 1.0f; // the field of view's eye above the feet
// The gap keeps a guard from flickering between two behaviours at the edge of his reach. With a
// reach of 2 m he starts striking below 2 m and follows again only beyond 5 m; in between he keeps
// to what he is doing.
constexpr float step_off = 3;      // metres past its reach at which a guard follows again
// Where the fist, the gun's muzzle and the carried item are: ahead of the capsule, so that its blows and shots
// leave from outside it.
constexpr vec3 hand{0.25f, 1.05f, 0.45f};

// The soldiers' animations: walking by "Speed", the hit reaction on the base layer; firing and reloading on the
// upper body.
std::shared_ptr<const engine::animator_graph> soldier_controller() {
    // Built on the first call and kept for the program's life; later calls hand out the same
    // graph. It is shared as const, so whatever differs between soldiers has to live in their own
    // animators.
    static const auto graph = [] {
        using engine::condition_mode;
        engine::animator_controller c;
        c.name = "Range Soldier";
        c.parameters = {{"Speed", engine::parameter_kind::number, 0},
                        {"Direction", engine::parameter_kind::number, 0},
                        {"IsCrouching", engine::parameter_kind::boolean, 0}};
        engine::animator_layer_def base;
        base.name = "Locomotion";
        base.ik_pass = true;
        // No transition in this graph leads into "Hit Reaction", nor into "Fire" or "Reload" on
        // the upper layer. They have to be started by state name from outside, so renaming a state
        // here means renaming it there too.
        base.states = {{"Idle", 2.0f, 1, true, {}, {}, 0},
                       {"Walk", 1.0f, 1, true, {}, {}, 0},
                       {"Hit Reaction", 0.5f, 1, false, {}, {}, 0}};
        // Both tests are strict around the same threshold: a speed of 0.25 starts the walk, 0.15
        // ends it, and exactly 0.2 leaves the current state alone. The hit reaction returns to
        // idle with no condition on any parameter.
        base.transitions = {{"Idle", "Walk", {{"Speed", condition_mode::greater, 0.2f}}, false, 1, 0.2f, 0},
                            {"Walk", "Idle", {{"Speed", condition_mode::less, 0.2f}}, false, 1, 0.2f, 0},
                            {"Hit Reaction", "Idle", {}, true, 1, 0.1f, 0}};
        engine::animator_layer_def upper;
        upper.name = "Upper Body";
        upper.weight = 1;
        upper.states = {{"Ready", 1.0f, 1, true, {}, {}, 0},
                        {"Fire", 0.3f, 1, false, {}, {}, 0},
                        {"Reload", 2.0f, 1, false, {}, {}, 0}};
        // Both one-shot states fall back to "Ready" without a condition, so whoever starts a shot
        // or a reload need not end it.
        upper.transitions = {{"Fire", "Ready", {}, true, 1, 0.1f, 0}, {"Reload", "Ready", {}, true, 1, 0.1f, 0}};
        c.layers = {base, upper};
        return engine::animator_graph::make(c);
    }();
    return graph;
}

// The name is the key by which transitions and the core's default behaviour find this one. These
// are plain strings that the compiler cannot check, so a changed name must be changed in each
// `when` call and default that uses it.
template <class B>
std::shared_ptr<B> behaviour(const char* name) {
    auto b = std::make_shared<B>();
    b->name = name;
    return b;
}

// A transition to `next` over its conditions.
void when(AI::AIBehaviour& from, const char* next, AI::Transition::Conditions conditions) {
    // The list is moved into a new shared object, so no two transitions hold the same list.
    from.AddTransition(AI::Transition(next, std::make_shared<AI::Transition::Conditions>(std::move(conditions))));
}

// Makes a new condition on each call, so one soldier's delay is never shared with another's.
std::shared_ptr<AI::Condition> after(float seconds) {
    auto d = std::make_shared<AI::DelayCondition>();
    d->delay = seconds;
    return d;
}

// With `nearer` false the test is turned round: player_nearer(5, false) holds when the player is
// more than 5 m away. Both comparisons are strict, so neither form holds at exactly the given
// distance.
std::shared_ptr<AI::Condition> player_nearer(float metres, bool nearer) {
    auto d = std::make_shared<AI::DistanceCondition>();
    d->comparison = nearer ? AI::Comparison::Less : AI::Comparison::Greater;
    d->distance = metres;
    return d; // its target is the player (aims_at_the_player)
}

// Gives the soldier a route component and returns the behaviour that walks it. Each call adds
// another route, so it is meant to run once per soldier.
std::shared_ptr<AI::AIWalkingBehaviour> patrol(engine::world& w, engine::scene_object& soldier,
                                               const range_soldier& s) {
    auto& route = soldier.add_component<AI::DestinationMap>();
    // Creates the list before the loop appends through it; a soldier with an empty beat still gets
    // a list, with no points in it.
    route.destinations.emplace();
    for (std::size_t i = 0; i < s.beat.size(); ++i) {
        // The points are made without a parent, unlike the carried item, so they stay put while
        // the soldier walks. A beat of two points gives names ending in "_Beat_0" and "_Beat_1".
        engine::scene_object& point = w.create_object(std::string(s.name) + "_Beat_" + std::to_string(i));
        point.transform().set_position(s.beat[i]);
        route.destinations->emplace_back(point.transform());
    }
    auto walk = behaviour<AI::AIWalkingBehaviour>("Patrol");
    walk->walkingType = AI::AIWalkingBehaviour::WalkingType::Sequential;
    // A plain pointer to the component on the soldier: the route has to stay on him for as long as
    // this behaviour is used.
    walk->destinationMap = &route;
    return walk;
}

using Behaviours = AI::AICore::Behaviours;

// The guard waits at his post, then patrols; sight of a target or a wound sends him to follow, and
// closeness to strike. Losing the target returns him to the patrol, as does killing it. No
// transition leads back to "Post", so the wait happens once, at the start.
Behaviours guard_mind(engine::world& w, engine::scene_object& soldier, const range_soldier& s,
                      engine::transform& fist) {
    const range_kind_tuning& t = range_guard;
    auto post = behaviour<AI::AIIdleBehaviour>("Post");
    auto walk = patrol(w, soldier, s);
    auto follow = behaviour<AI::AIFollowBehaviour>("Follow");
    auto strike = behaviour<AI::AIMeleeCombatBehaviour>("Strike");
    strike->attackPoint = fist;
    strike->attackDistance = t.strike_reach;
    // The blow covers a little more than the distance set for attacking: a reach of 2 m gives 2.6
    // m. That is still inside the 5 m at which he would go back to following.
    strike->attackRange = t.strike_reach + 0.6f;
    strike->attackDamage = t.damage;
    strike->attackSpeed = t.rate;
    strike->attackImpulse = 4;
    strike->attackSound = std::make_shared<engine::audio_clip>("Baton Swing", 0.4f);
    // Sight and damage are two transitions of one condition each, rather than one transition with
    // both, so either alone is enough to rouse him.
    when(*post, "Follow", {std::make_shared<AI::OnFindTargetCondition>()});
    when(*post, "Follow", {std::make_shared<AI::OnTakeDamageCondition>()});
    when(*post, "Patrol", {after(t.idle)});
    when(*walk, "Follow", {std::make_shared<AI::OnFindTargetCondition>()});
    when(*walk, "Follow", {std::make_shared<AI::OnTakeDamageCondition>()});
    when(*follow, "Strike", {player_nearer(t.strike_reach, true)});
    when(*follow, "Patrol", {std::make_shared<AI::OnLostTargetCondition>()});
    when(*strike, "Follow", {player_nearer(t.strike_reach + step_off, false)});
    when(*strike, "Patrol", {std::make_shared<AI::OnLostTargetCondition>()});
    when(*strike, "Patrol", {std::make_shared<AI::OnKillTargetsCondition>()});
    return {post, walk, follow, strike};
}

// The gunner has just two behaviours and no route: he fires from where he stands while he has a
// target and goes back to waiting when he loses it. `round` is shared with the caller, not copied.
Behaviours gunner_mind(engine::transform& muzzle, const std::shared_ptr<TarvikFPSRuntime::BulletItem>& round) {
    const range_kind_tuning& t = range_gunner;
    auto post = behaviour<AI::AIIdleBehaviour>("Post");
    auto fire = behaviour<AI::AIRangedCombatBehaviour>("Fire");
    fire->firePoint = muzzle;
    fire->bulletItem = round;
    fire->fireRate = t.rate;
    fire->bulletCount = t.magazine;
    fire->reloadTime = t.reload;
    // With both random switches off, the accuracy from the tuning and the in-place tactic are the
    // ones that count.
    fire->randomAccuracy = false;
    fire->accuracy = t.accuracy;
    fire->randomTactic = false;
    fire->tactic = AI::AIRangedCombatBehaviour::Tactic::InPlace;
    fire->fireSound = std::make_shared<engine::audio_clip>("Rifle Shot", 0.5f);
    fire->reloadSound = std::make_shared<engine::audio_clip>("Rifle Reload", 2.0f);
    // Unlike the guard, he has no transition on damage: a hit from someone he cannot see leaves
    // him at his post.
    when(*post, "Fire", {std::make_shared<AI::OnFindTargetCondition>()});
    when(*fire, "Post", {std::make_shared<AI::OnLostTargetCondition>()});
    return {post, fire};
}

// The scout ignores the sight of the player; only a wound makes him run. After `flee_time` he
// returns to his patrol, whether or not the player is still near.
Behaviours scout_mind(engine::world& w, engine::scene_object& soldier, const range_soldier& s) {
    const range_kind_tuning& t = range_scout;
    auto walk = patrol(w, soldier, s);
    auto flee = behaviour<AI::AIRunAwayBehaviour>("Flee");
    flee->minDistance = t.flee_distance;
    when(*walk, "Flee", {std::make_shared<AI::OnTakeDamageCondition>()});
    when(*flee, "Patrol", {after(t.flee_time)});
    return {walk, flee};
}

// The scout's case breaks out to the last return, so a value outside the enum also gets the
// scout's tuning and the function always returns a valid reference. A new kind needs a case here
// and in the switch that picks the behaviours.
const range_kind_tuning& tuning_of(range_kind k) {
    switch (k) {
    case range_kind::guard:
        return range_guard;
    case range_kind::gunner:
        return range_gunner;
    case range_kind::scout:
        break;
    }
    return range_scout;
}

// What it carries: a loose body riding kinematic in its hand, its shape on a child so that the body's ragdoll
// leaves the shape solid when it lets the item fall.
// On the soldier's layer, so that it never stands in the way of its own sight.
AI::AIItemDropper::Item carried(engine::world& w, engine::scene_object& soldier, const range_soldier& s) {
    // The item hangs from the soldier, not from the "Hand" object, so its place is worked out from
    // the same offset: 0.25 + 0.15 puts it at 0.40 m to the side, 1.05 m up and 0.45 m ahead.
    engine::scene_object& item = w.create_object(std::string(s.name) + " " + std::string(s.drops), &soldier);
    item.set_layer(soldier.layer());
    item.transform().set_local_position(hand + vec3{0.15f, 0, 0});
    item.add_component<engine::rigid_body>().set_mass(1.5f);
    engine::scene_object& shape = w.create_object(std::string(s.drops) + " Shape", &item);
    // The layer is set on the shape as well as on its parent, because it is the shape that carries
    // the collider.
    shape.set_layer(soldier.layer());
    shape.add_component<engine::box_collider>(vec3{0.1f, 0.1f, 0.6f});
    return {&item, 2, {0.3f, 1, 0.5f}};
}

} // namespace

engine::scene_object& add_range_soldier(engine::world& w, engine::scene_object& level, const range_soldier& s,
                                        const std::shared_ptr<const TarvikFPSRuntime::FootstepMapping>& boots,
                                        const std::shared_ptr<TarvikFPSRuntime::BulletItem>& round) {
    const range_kind_tuning& t = tuning_of(s.kind);
    const int ai_layer = TarvikFPSRuntime::LayerNames::NameToLayer("AI");
    engine::scene_object& soldier = w.create_object(std::string(s.name), &level);
    // Set before the item is made, since `carried` copies the layer from the soldier.
    soldier.set_layer(ai_layer);
    soldier.set_tag(std::string(TarvikFPSRuntime::TNC::AI));
    soldier.transform().set_position(s.post);
    soldier.transform().set_rotation(engine::quat::euler(0, s.facing, 0));
    soldier.add_component<engine::capsule_collider>(soldier_radius, soldier_height, engine::capsule_axis::y,
                                                    vec3{0, soldier_height * 0.5f, 0});
    auto& agent = soldier.add_component<engine::nav_agent>();
    agent.set_speed(t.speed);
    agent.set_angular_speed(360);
    agent.set_stopping_distance(0.5f);
    auto& anim = soldier.add_component<engine::animator>();
    anim.set_controller(soldier_controller());
    soldier.add_component<engine::audio_source>();

    // The bones must exist before the foot and head lookups further down, which use their results
    // straight away; the bone table has to contain the names asked for there.
    engine::scene_object& hips = build_humanoid(w, soldier, ai_layer, anim, hunter_bones, hunter_feet);
    (void)hips;
    // A child of the soldier, so it moves and turns with him. The guard strikes from it and the
    // gunner fires from it.
    engine::scene_object& grip = w.create_object("Hand", &soldier);
    grip.set_layer(ai_layer);
    grip.transform().set_local_position(hand);

    auto& sight = soldier.add_component<AI::AIFieldOfView>();
    sight.targetMask = engine::layer_bit(TarvikFPSRuntime::LayerNames::NameToLayer("Player"));
    // Only layer 0 blocks the view, so the soldier's own capsule, body and carried item, all on
    // the AI layer, do not hide the player from him.
    sight.obstacleMask = engine::layer_bit(0);
    sight.viewRadius = t.view_radius;
    sight.viewAngle = t.view_angle;
    sight.viewOffset = eye_height;

    auto& core = soldier.add_component<AI::AICore>();
    switch (s.kind) {
    case range_kind::guard:
        core.behaviours = guard_mind(w, soldier, s, grip.transform());
        // Must be the name of a behaviour in the set just assigned. The scout's set has no "Post",
        // which is why he starts on "Patrol".
        core.defaultBehaviour = "Post";
        break;
    case range_kind::gunner:
        core.behaviours = gunner_mind(grip.transform(), round);
        core.defaultBehaviour = "Post";
        break;
    case range_kind::scout:
        core.behaviours = scout_mind(w, soldier, s);
        core.defaultBehaviour = "Patrol";
        break;
    }
    soldier.add_component<AI::AIAnimatorAgent>().defaultOffset = 0;

    auto& health = soldier.add_component<AI::AIHealth>();
    // Both values are set, so that he starts at full health whatever the component's defaults are.
    health.maxHealth = s.health;
    health.health = s.health;
    auto& limp = soldier.add_component<AI::AIAdaptiveRagdoll>();
    // The handler is bound by its name as a string, so renaming the ragdoll's method means
    // changing it here too.
    health.GetOnDeathEvent().bind(limp, "RagdollIn"); // the dead fall where they stand
    soldier.add_component<AI::AIItemDropper>().items = {carried(w, soldier, s)};

    auto& feet = soldier.add_component<AI::AIIKSystem>();
    // Each foot is looked up as a child of its lower leg, not in the bone table.
    feet.leftFoot = humanoid_bone(soldier, hunter_bones, "LeftLowerLeg")->find_child("LeftFoot")->transform();
    feet.rightFoot = humanoid_bone(soldier, hunter_bones, "RightLowerLeg")->find_child("RightFoot")->transform();
    soldier.add_component<AI::AILookAt>().head = humanoid_bone(soldier, hunter_bones, "Head")->transform();
    tune_footsteps(soldier.add_component<AI::AIFootstepSoundSystem>(), boots, boot_bands);
    soldier.add_component<AI::AIAutoCroucher>().crouchObstacleLayer = engine::layer_bit(0);
    // Supplies the player as the target of the guard's distance conditions, which `player_nearer`
    // leaves unset; without it his moves between following and striking would have nobody to
    // measure to.
    soldier.add_component<aims_at_the_player>();
    soldier.add_component<looks_at_what_it_sees>();
    return soldier;
}

} // namespace content
