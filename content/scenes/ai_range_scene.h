#pragma once
// The scene "AIRange": the hunter clears a walled compound held by four framework AI soldiers (content/data/ai_range.h,
// content/parts/range_soldiers.h). It plays under the first-person level controller and UI manager as a hunting
// level does: the chosen gun's player spawns inside the gate, the HUD counts the soldiers down, the countdown runs
// the level's time; the last soldier down shows the level-complete panel 3 s later (its coins paid, no hunting
// level advanced), the hunter's death the level-failed panel 3 s later, the countdown's end the time-up line.
// Whatever hunt and level the store names, the range is the level played: every mode's row holds it at every
// level, so the stored progress is left as it is.
//
// Object names: the soldiers "Guard_0", "Guard_1", "Gunner_0", "Scout_0", the level "AIRangeLevel", the panels and
// buttons of the play scene (content/scenes/gameplay_scene.h).
namespace engine {
class world;
}

namespace content {

void build_ai_range_scene(engine::world& w);

} // namespace content
