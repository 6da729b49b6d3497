/*
 * Steers a player by writing touch axes and buttons, deciding everything afresh each frame from
 * the positions of the living enemies. The frame step gathers handles when the level controller
 * changes, picks a target, turns toward it, tests the shot, then sets movement and finally the
 * trigger. Order matters: the look step stores the yaw and pitch errors that the sight test reads,
 * and the sight result then decides both walking and firing. The held and firing flags carry over
 * between frames, so the trigger is sent only on a change and the controls are handed back once.
 */
#include "players/hunter.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/math/scalar.h"
#include "engine/nav/nav_mesh.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_queries.h"
#include "engine/render/camera.h"
#include "framework/characters/ai/body/ai_health.h"
#include "framework/weapons/ammo/weapon_reload_system.h"
#include "framework/weapons/inventory/fp_inventory.h"
#include "missions/EnemyScript.h"
#include "missions/FlyingAi.h"
#include "missions/GameController.h"
#include "players/controls.h"
#include "services/touch_controls.h"

namespace players {
namespace {

constexpr float degrees_per_radian = 57.2957795f;
constexpr float target_half_width = 0.5f; // metres either side of an animal's middle that a shot still hits

// Signed angle (degrees) from a to b about the vertical, both horizontal.
float yaw_between(engine::vec3 a, engine::vec3 b) {
    return std::atan2(a.x * b.z - a.z * b.x, a.x * b.x + a.z * b.z) * -degrees_per_radian;
}

float pitch_of(engine::vec3 d) {
    const float flat = std::sqrt(d.x * d.x + d.z * d.z);
    return std::atan2(d.y, flat) * degrees_per_radian;
}

} // namespace

// Handles are kept rather than pointers, and each is checked for null when used, since an enemy
// may go away after the gathering. Zeroing the replan timer makes the next walk plan a new path
// instead of following one from the previous level.
void hunter::gather(GameController& game) {
    game_seen_ = game;
    herd_.clear();
    birds_.clear();
    characters_.clear();
    engine::world& w = engine::the_world();
    for (EnemyScript* e : w.find_objects_of_type<EnemyScript>(true)) herd_.emplace_back(*e);
    for (FlyingAi* b : w.find_objects_of_type<FlyingAi>(true)) birds_.emplace_back(*b);
    for (auto* c : w.find_objects_of_type<TarvikFPSRuntime::AI::AIHealth>(true)) characters_.emplace_back(*c);
    path_.corners.reserve(engine::nav_path::max_corners);
    replan_in_ = 0;
}

engine::scene_object* hunter::nearest(engine::vec3 from) const {
    engine::scene_object* best = nullptr;
    float best_distance = std::numeric_limits<float>::infinity();
    // Inactive objects are passed over here, at each choice, so an enemy gathered while inactive
    // can become a target later. The strict comparison keeps the first found on a tie: herd, then
    // birds, then characters.
    auto consider = [&](engine::scene_object& o, bool dead) {
        if (dead || !o.active_in_hierarchy()) return;
        const float d = engine::distance(from, o.transform().position());
        if (d < best_distance) {
            best_distance = d;
            best = &o;
        }
    };
    for (const auto& h : herd_)
        if (EnemyScript* e = h.get()) consider(e->object(), e->ISDead);
    for (const auto& h : birds_)
        if (FlyingAi* b = h.get()) consider(b->object(), b->ISDead);
    for (const auto& h : characters_)
        if (const TarvikFPSRuntime::AI::AIHealth* c = h.get()) consider(c->object(), !c->IsAlive());
    return best;
}

engine::vec3 hunter::aim_point(const engine::scene_object& enemy) const {
    if (const engine::collider* body = enemy.get_component<engine::collider>()) return body->bounds().center;
    return enemy.transform().position();
}

void hunter::walk(const engine::transform& body, engine::vec3 here, engine::vec3 goal) {
    services::touch_controls& touch = services::touch_controls::current();
    replan_in_ -= engine::time().delta;
    // The timer runs down only on frames that walk. Corner 0 is where the path starts, so
    // following begins at corner 1; when no path is found, a straight two-point path keeps the
    // same layout.
    if (replan_in_ <= 0 || corner_ >= path_.corners.size()) {
        replan_in_ = replan_every;
        corner_ = 1;
        if (!engine::nav_mesh::calculate_path(here, goal, engine::nav_mesh::all_areas, path_)) {
            path_.corners.clear();
            path_.corners.push_back(here);
            path_.corners.push_back(goal);
        }
    }
    // Height is ignored, and one frame may pass several corners: with corner_reached at 1, a
    // corner 0.6 m away is skipped for the next. The last corner is never skipped, so the index
    // stays inside the path.
    while (corner_ + 1 < path_.corners.size()) {
        engine::vec3 to = path_.corners[corner_] - here;
        to.y = 0;
        if (to.length() > corner_reached) break;
        ++corner_;
    }
    engine::vec3 to = (corner_ < path_.corners.size() ? path_.corners[corner_] : goal) - here;
    to.y = 0;
    // Too short to give a direction: both axes are zeroed, or the values of the last frame would
    // keep the player moving.
    if (to.length() < 1e-3f) {
        touch.set_axis(controls::walk, 0);
        touch.set_axis(controls::strafe, 0);
        return;
    }
    to = to.normalized();
    // In the body's own frame: forward walks, sideways strafes.
    touch.set_axis(controls::walk, engine::vec3::dot(to, body.forward()));
    touch.set_axis(controls::strafe, engine::vec3::dot(to, body.right()));
}

// Yaw is measured from the body's forward and pitch from the eye's. At a gain of 0.04 an error of
// 10 degrees gives 0.4 of the axis, and from 25 degrees on it is at full deflection. A target
// straight above or below has no usable yaw, so that error is taken as 0.
void hunter::look(const engine::transform& body, const engine::transform& eye, engine::vec3 at) {
    services::touch_controls& touch = services::touch_controls::current();
    const engine::vec3 to = at - eye.position();
    engine::vec3 flat_forward = body.forward();
    flat_forward.y = 0;
    engine::vec3 flat_to = to;
    flat_to.y = 0;
    yaw_error_ = flat_to.sqr_length() > 1e-6f ? yaw_between(flat_forward, flat_to) : 0;
    pitch_error_ = pitch_of(to) - pitch_of(eye.forward());
    touch.set_axis(controls::look_x, engine::mathf::clamp(yaw_error_ * look_gain, -1.0f, 1.0f));
    touch.set_axis(controls::look_y, engine::mathf::clamp(pitch_error_ * look_gain, -1.0f, 1.0f));
}

bool hunter::in_sights(engine::vec3 eye, engine::vec3 at, const engine::scene_object& enemy) const {
    const engine::vec3 to = at - eye;
    const float d = to.length();
    // On the target: within the larger of the tolerance and the angle the target's half-width takes up.
    const float tolerance =
        std::max(aim_tolerance, std::atan(target_half_width / std::max(d, 1.0f)) * degrees_per_radian);
    if (d > shoot_range || std::fabs(yaw_error_) > tolerance || std::fabs(pitch_error_) > tolerance) return false;
    // From just ahead of the eye, clear of the player's own body.
    constexpr float clear_of_body = 0.6f;
    const engine::vec3 along = to.normalized();
    engine::ray_hit hit;
    if (!engine::physics::ray_cast(eye + along * clear_of_body, along, hit, d - clear_of_body,
                                   {.triggers = engine::trigger_interaction::ignore}))
        return true;
    // The first thing the shot meets must be the enemy (or a part of it), not the ground in between.
    return hit.collider != nullptr && hit.collider->object().transform().is_child_of(enemy.transform());
}

void hunter::step() {
    GameController* game = GameController::instance.get();
    engine::transform* spawned = game != nullptr ? game->PlayerTransform.get() : nullptr;
    engine::scene_object* player = spawned != nullptr ? &spawned->object() : nullptr;
    if (game == nullptr || player == nullptr) {
        let_go();
        return;
    }
    if (game_seen_.get() != game) gather(*game);
    const engine::transform& body = player->transform();
    engine::camera* cam = game->MainCamera.get();
    const engine::transform& eye = cam != nullptr ? cam->transform() : body;
    engine::scene_object* enemy = nearest(body.position());
    target_ = enemy;
    if (enemy == nullptr) {
        let_go();
        return;
    }
    holding_ = true;
    services::touch_controls& touch = services::touch_controls::current();
    const engine::vec3 at = aim_point(*enemy);
    look(body, eye, at);
    const float distance = engine::distance(body.position(), enemy->transform().position());
    const bool sights = in_sights(eye.position(), at, *enemy);
    // Backing off comes before the other cases, yet the trigger code below still runs, so it can
    // fire while retreating. At a limit of 40 degrees, a bird 12 m above the eye is backed away
    // from until it is about 14.3 m off along the ground.
    if (distance < too_close || pitch_of(at - eye.position()) > steepest_aim) {
        // Back off: a shot from inside the animal's reach (or its body) goes nowhere, and a bird overhead is out
        // of the look's reach until it is further off.
        touch.set_axis(controls::walk, -1);
        touch.set_axis(controls::strafe, 0);
    } else if (distance > keep_distance || !sights) {
        walk(body, body.position(), enemy->transform().position());
    } else {
        touch.set_axis(controls::walk, 0);
        touch.set_axis(controls::strafe, 0);
    }
    if (magazine_empty(*player)) {
        touch.release(controls::shoot);
        touch.press(controls::reload);
        // Clearing the flag lets the hold be sent again once the magazine is no longer reported
        // empty or a reload is under way.
        firing_ = false;
        return;
    }
    if (sights != firing_) {
        if (sights)
            touch.hold(controls::shoot);
        else
            touch.release(controls::shoot);
        firing_ = sights;
    }
}

void hunter::let_go() {
    target_.reset();
    if (!holding_) return;
    holding_ = false;
    firing_ = false;
    if (services::touch_controls* t = services::touch_controls::existing()) {
        for (std::string_view axis : {controls::walk, controls::strafe, controls::look_x, controls::look_y})
            t->set_axis(axis, 0);
        t->release(controls::shoot);
    }
}

// Any missing link (inventory, active weapon or reload component) counts as not empty, so reload
// is not pressed for it.
bool hunter::magazine_empty(const engine::scene_object& player) {
    const auto* inventory = player.get_component<TarvikFPSRuntime::FPInventory>();
    const engine::transform* gun = inventory != nullptr ? inventory->GetActiveWeaponTransform() : nullptr;
    const auto* ammo = gun != nullptr ? gun->object().get_component<TarvikFPSRuntime::WeaponReloadSystem>() : nullptr;
    return ammo != nullptr && ammo->AmmoIsEmpty() && !ammo->IsReloading();
}

} // namespace players
