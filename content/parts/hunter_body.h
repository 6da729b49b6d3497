#pragma once
// The hunter's body on a player template: a jointed humanoid (content/data/hunter_body.h) with its full-body meshes
// on the "Remote Body" layer, the adaptive ragdoll (a hard fall or hit throws him limp, he gets up once still) and
// the dynamic ragdoll over the same body, the death camera that orbits the body (the health switches to it on
// death, and the death throws the body limp), the hands that grab, carry and throw loose objects, and the eyes that
// find loot; its animator follows the controller (speed, direction, grounded, crouched) and its feet stand on the
// ground they walk over. Build it after the walking player and its guns. add_hunter_steps gives him footsteps by
// the surface underfoot.
#include <memory>

namespace engine {
class scene_object;
class world;
} // namespace engine
namespace TarvikFPSRuntime {
class FootstepMapping;
}

namespace content {

void add_hunter_body(engine::world& w, engine::scene_object& player);
void add_hunter_steps(engine::scene_object& player, std::shared_ptr<const TarvikFPSRuntime::FootstepMapping> boots);

} // namespace content
