/*
 * Ties the health events to the rest of the character through three listeners added at the first
 * frame. Damage goes to the animator, while death and wake-up switch the core. The handles are
 * resolved at each event, so an animator or core that is absent is passed over.
 */
#include "framework/characters/ai/body/ai_health.h"

#include <string>

#include "engine/core/scene_object.h"
#include "framework/characters/ai/ai_report.h"
#include "framework/characters/ai/core/ai_core.h"

namespace TarvikFPSRuntime::AI {

void AIHealth::on_first_frame() {
    animator = object().get_component<engine::animator>();
    core = object().get_component<AICore>();
    AddOnTakeDamageCallback([this](int amount) {
        // The report text is built only while someone observes, which spares the string work on
        // other hits.
        if (AIReport::Observed())
            AIReport::Line(object().name() + " hit damage " + std::to_string(amount) + " health " +
                           std::to_string(GetHealth()));
        if (engine::animator* a = animator.get())
            a->play_in_fixed_time(hitReactionState.GetNameHash(), hitReactionState.GetLayer(),
                                  hitReactionState.GetFixedTime());
    });
    AddOnDeadCallback([this] {
        if (AIReport::Observed()) AIReport::Line(object().name() + " dies");
        if (AICore* c = core.get()) c->Enabled(false);
    });
    AddOnWakeUpCallback([this] {
        if (AIReport::Observed()) AIReport::Line(object().name() + " wakes");
        if (AICore* c = core.get()) c->Enabled(true);
    });
}

} // namespace TarvikFPSRuntime::AI
