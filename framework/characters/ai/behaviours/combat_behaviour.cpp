/*
 * Collects the parts a fight needs from the character's object and settles its accuracy.
 * Initialize fills the handles once; Sense tests them again before a frame's work, so a part that
 * is missing or has since gone costs that frame and does not end the behaviour. Sense also
 * refreshes the target that the accessors hand out.
 */
#include "framework/characters/ai/behaviours/combat_behaviour.h"

#include <string>

#include "engine/app/log.h"
#include "engine/core/scene_object.h"
#include "framework/characters/ai/behaviours/combat_steps.h"
#include "framework/characters/ai/core/ai_core.h"

namespace TarvikFPSRuntime::AI {

// Only designer data is copied; the handles and the target stay empty until Initialize runs on the
// copy.
CombatBehaviour::CombatBehaviour(const CombatBehaviour& other)
    : AIBehaviour(other), accuracy(other.accuracy), accuracyLimit(other.accuracyLimit),
      randomAccuracy(other.randomAccuracy), cullingLayer(other.cullingLayer), rotateSpeed(other.rotateSpeed) {}

void CombatBehaviour::Initialize(AICore& core_) {
    AIBehaviour::Initialize(core_);
    engine::scene_object& o = core_.object();
    transform = o.transform();
    animator = o.get_component<engine::animator>();
    fieldOfView = o.get_component<AIFieldOfView>();
    audioSource = o.get_component<engine::audio_source>();
    std::string missing;
    if (!fieldOfView) missing += " AIFieldOfView";
    if (!animator) missing += " animator";
    if (!audioSource) missing += " audio source";
    if (!missing.empty())
        engine::log::warning("[AI] '" + o.name() + "' fights ('" + name + "') without:" + missing + "; it stands by.");
    if (randomAccuracy) accuracy = CombatSteps::RandomAccuracy(accuracy, accuracyLimit);
}

// True means only that the parts are there: the target is stored untested, so check it before use.
bool CombatBehaviour::Sense() {
    const AIFieldOfView* fov = fieldOfView.get();
    if (fov == nullptr || !animator || !audioSource || !transform) return false;
    target = fov->GetVisibleTarget(0);
    return true;
}

} // namespace TarvikFPSRuntime::AI
