/*
 * Passes the two attack calls, bound by name in the call table, on to the FlyingAi in CurrentAi;
 * when that handle gives null, the call does nothing.
 */
#include "missions/FlyingAiEvents.h"

#include "missions/FlyingAi.h"

void FlyingAiEvents::OnAttack() {
    if (FlyingAi* ai = CurrentAi.get()) ai->OnAttack();
}

void FlyingAiEvents::OnEndAttack() {
    if (FlyingAi* ai = CurrentAi.get()) ai->OnEndAttack();
}

const engine::call_table* FlyingAiEvents::calls() const {
    static const engine::call_table table{nullptr,
                                          {engine::bind_call("OnAttack", &FlyingAiEvents::OnAttack),
                                           engine::bind_call("OnEndAttack", &FlyingAiEvents::OnEndAttack)}};
    return &table;
}
