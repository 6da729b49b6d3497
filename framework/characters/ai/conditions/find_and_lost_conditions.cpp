// The two conditions driven by the field of view's events. Their listeners stay for the field of view's life and
// do nothing once the condition is gone.
#include <cassert>
#include <memory>

#include "framework/characters/ai/conditions/on_find_target_condition.h"
#include "framework/characters/ai/conditions/on_lost_target_condition.h"

namespace TarvikFPSRuntime::AI {

namespace {

// Listens to the find and lost events: found sets the flag to onFind, lost to !onFind.
template <class C>
void Follow(C& condition, AIFieldOfView* fov, bool& flag, bool onFind) {
    if (fov == nullptr) return;
    std::weak_ptr<Condition> self = condition.weak_from_this();
    assert(!self.expired() && "conditions are owned by shared pointers");
    bool* value = &flag;
    fov->AddOnFindTargetsCallback([self, value, onFind] {
        if (!self.expired()) *value = onFind;
    });
    fov->AddOnLostTargetsCallback([self, value, onFind] {
        if (!self.expired()) *value = !onFind;
    });
}

} // namespace

void OnFindTargetCondition::Initialize(AICore& core_) {
    FieldOfViewCondition::Initialize(core_);
    Follow(*this, fieldOfView.get(), isExecuted, true);
}

void OnLostTargetCondition::Initialize(AICore& core_) {
    FieldOfViewCondition::Initialize(core_);
    Follow(*this, fieldOfView.get(), isExecuted, false);
}

} // namespace TarvikFPSRuntime::AI
