/*
 * Wears an animal's health down to a single hunt_target::Kill(), and fits the animal with the
 * collider, layer and health that this needs.
 */
#include "content/hunt_target_body.h"

#include <algorithm>
#include <cstdlib>

#include "content/hunt_target.h"
#include "engine/physics/box_collider.h"

void hunt_target_body::TakeDamage(int amount) {
    if (health <= 0) return;
    // A hit counts by size, not sign: 100 health and an amount of -30 leave 70. The wider type
    // also holds the magnitude of the lowest int.
    const long long taken = std::llabs(static_cast<long long>(amount));
    health = static_cast<int>(std::max<long long>(0, health - taken));
    if (health > 0) return;
    if (auto* target = object().get_component<hunt_target>()) target->Kill();
}

namespace content {

void give_hunt_body(engine::scene_object& animal) {
    animal.set_layer(hunt_target_body::enemy_layer);
    // A beast stands about 1.5 m tall and 2 m long.
    animal.add_component<engine::box_collider>(engine::vec3{1.2f, 1.5f, 2.0f}, engine::vec3{0, 0.75f, 0});
    animal.add_component<hunt_target_body>();
}

} // namespace content
