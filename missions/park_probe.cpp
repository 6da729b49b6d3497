// The physics side of the park test: the downward ray, the park point's tag and collider, the vehicle's body.
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigid_body.h"
#include "missions/park_test.h"

namespace park_test {

engine::collider* look_down(const engine::scene_object& sensor) {
    engine::physics_world* physics = engine::physics_world::current();
    if (physics == nullptr) return nullptr;
    engine::ray_hit hit;
    if (!physics->ray_cast(sensor.transform().position(), engine::vec3::down(), hit, ray_length)) return nullptr;
    return hit.collider;
}

bool is_park_point(const engine::collider& hit) { return hit.object().compare_tag(park_point_tag); }

void disable_collider(engine::collider& hit) { hit.set_enabled(false); }

void make_kinematic(const engine::scene_object& sensor) {
    if (auto* body = sensor.get_component_in_parent<engine::rigid_body>(true)) body->set_kinematic(true);
}

} // namespace park_test
