#pragma once
// The range's soldiers (content/data/ai_range.h), each a framework AI character: a 1.8 m capsule on the "AI" layer
// moved by its navigation agent through its animator, its sight on the "Player" layer (walls on the ground's
// layer hide), its behaviours by kind, a jointed body of the hunter's build that falls limp at death and gets up
// from a hard knock, the item it carries, which falls at death, feet on the ground, a head that turns to what it
// sees, boots that sound the ground, and a crouch under low bridges.
//
// Behaviours, by kind (the names its trace lines give):
//   guard:  Post --(idle seconds)--> Patrol --(sees the hunter)--> Follow --(within reach)--> Strike;
//           Post --(sees the hunter)--> Follow; Post and Patrol --(hurt)--> Follow: a guard shot comes for the
//           shooter;
//           Strike --(the hunter steps off)--> Follow; Follow and Strike --(loses him)--> Patrol;
//           Strike --(nothing alive in view)--> Patrol
//   gunner: Post --(sees the hunter)--> Fire --(loses him)--> Post
//   scout:  Patrol --(hurt)--> Flee --(flee seconds)--> Patrol
#include <memory>

#include "content/data/ai_range.h"

namespace engine {
class scene_object;
class world;
} // namespace engine
namespace TarvikFPSRuntime {
class BulletItem;
class FootstepMapping;
} // namespace TarvikFPSRuntime

namespace content {

engine::scene_object& add_range_soldier(engine::world& w, engine::scene_object& level, const range_soldier& s,
                                        const std::shared_ptr<const TarvikFPSRuntime::FootstepMapping>& boots,
                                        const std::shared_ptr<TarvikFPSRuntime::BulletItem>& round);

} // namespace content
