/*
 * Helpers without state of their own, which work on the bar, transform or animator passed in. The
 * strike looks for player colliders by tag, then leaves the damage to hunt_player, which finds the
 * player by its own route.
 */
#include "missions/enemy_parts.h"

#include <climits>

#include "engine/anim/animator.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/physics/collider.h"
#include "engine/physics/layer_mask.h"
#include "engine/physics/physics_world.h"
#include "engine/ui/ui_image.h"
#include "missions/hunt_player.h"

namespace enemy_parts {

float health_fill(int current, int maximum) {
    // Rules out a division by zero and a negative fill. 30 of 120 gives 0.25; a current above the
    // maximum is not capped here.
    if (current <= 0 || maximum <= 0) return 0;
    return static_cast<float>(current) / static_cast<float>(maximum);
}

void show_health(const engine::handle<engine::ui_image>& bar, int current, int maximum) {
    if (engine::ui_image* image = bar.get()) image->set_fill_amount(health_fill(current, maximum));
}

void turn_toward(engine::transform& self, engine::vec3 point, float rate) {
    const engine::vec3 along = point - self.position();
    // A direction of almost no length has no look rotation; the limit is a squared length, so it
    // stands for a distance of 0.00001.
    if (along.sqr_length() < 1e-10f) return;
    const engine::quat look = engine::quat::look_rotation(along);
    // With rate 5 and a frame of 0.02 s the factor is 0.1, a tenth of the angle still left, so the
    // turn slows as it nears the target.
    self.set_rotation(engine::quat::slerp(self.rotation(), look, rate * engine::time().delta));
}

bool busy(const engine::animator& animator) {
    return animator.state_is(0, "Hit") || animator.state_is(0, "Attack") ||
           (animator.layer_count() > 1 && animator.state_is(1, "Death"));
}

bool strike(engine::vec3 centre, float radius, int damage) {
    engine::physics_world* physics = engine::physics_world::current();
    if (physics == nullptr) return false;
    bool found = false, asked = false;
    engine::the_world().for_each_with_tag("Player", [&](const engine::scene_object& o) {
        o.for_each_component<engine::collider>([&](const engine::collider& c) {
            asked = true;
            // Once one collider matches, the short circuit skips the remaining sphere checks.
            found = found || physics->check_sphere(c, centre, radius, {.layer_mask = engine::all_layers});
        });
    });
    // With no player collider to ask, the query still runs (finding nothing), so that the physics reads moved
    // transforms at the same moment of the frame as it does when a player is there.
    if (!asked) physics->check_sphere(centre, radius, {.layer_mask = 0});
    // Applied once after the search, however many colliders were in reach.
    if (found) hunt_player::damage(damage);
    return found;
}

int damage_taken(int amount) {
    // The magnitude of INT_MIN does not fit in an int, so negating it would overflow.
    if (amount == INT_MIN) return INT_MAX;
    return amount < 0 ? -amount : amount;
}

} // namespace enemy_parts
