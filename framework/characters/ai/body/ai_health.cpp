#include "framework/characters/ai/body/ai_health.h"

#include "engine/core/scene_object.h"
#include "framework/characters/ai/core/ai_core.h"

namespace TarvikFPSRuntime::AI {

void AIHealth::on_first_frame() {
    animator = object().get_component<engine::animator>();
    core = object().get_component<AICore>();
    AddOnTakeDamageCallback([this](int) {
        if (engine::animator* a = animator.get())
            a->play_in_fixed_time(hitReactionState.GetNameHash(), hitReactionState.GetLayer(),
                                  hitReactionState.GetFixedTime());
    });
    AddOnDeadCallback([this] {
        if (AICore* c = core.get()) c->Enabled(false);
    });
    AddOnWakeUpCallback([this] {
        if (AICore* c = core.get()) c->Enabled(true);
    });
}

} // namespace TarvikFPSRuntime::AI
