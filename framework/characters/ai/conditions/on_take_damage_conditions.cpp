// The damage conditions. Their listeners stay for the health's life and do nothing once the condition is gone;
// the reset routine likewise.
#include <cassert>
#include <memory>

#include "engine/core/scene_object.h"
#include "framework/characters/ai/conditions/on_take_damage_condition.h"
#include "framework/characters/ai/conditions/on_take_damage_int_condition.h"
#include "framework/characters/ai/core/ai_core.h"

namespace TarvikFPSRuntime::AI {

namespace {

engine::routine ClearAtEndOfFrame(std::weak_ptr<Condition> self, bool* flag) {
    co_await engine::end_of_frame{};
    if (!self.expired()) *flag = false;
}

} // namespace

template <class Wanted>
void OnTakeDamageCondition::ListenForDamage(Wanted wanted) {
    CharacterHealth* h = health.get();
    if (h == nullptr) return;
    std::weak_ptr<Condition> self = weak_from_this();
    assert(!self.expired() && "conditions are owned by shared pointers");
    h->AddOnTakeDamageCallback([self, wanted](int amount) {
        const std::shared_ptr<Condition> alive = self.lock();
        if (alive && wanted(amount)) static_cast<OnTakeDamageCondition&>(*alive).InvokeDefaultCallback();
    });
}

void OnTakeDamageCondition::Initialize(AICore& core_) {
    Condition::Initialize(core_);
    health = core_.object().get_component<CharacterHealth>();
    RegisterCallbackFunction();
}

void OnTakeDamageCondition::RegisterCallbackFunction() {
    ListenForDamage([](int) { return true; });
}

void OnTakeDamageCondition::InvokeDefaultCallback() {
    AICore* c = core.get();
    if (c == nullptr || !c->object().active_in_hierarchy()) return;
    isExecuted = true;
    c->start_routine(ResetExecutedValue());
}

engine::routine OnTakeDamageCondition::ResetExecutedValue() { return ClearAtEndOfFrame(weak_from_this(), &isExecuted); }

void OnTakeDamageIntCondition::RegisterCallbackFunction() {
    // Read at each damage (the listener runs only while this condition lives), so a later SetValue counts.
    ListenForDamage([this](int amount) { return amount == value; });
}

} // namespace TarvikFPSRuntime::AI
