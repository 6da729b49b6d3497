/*
 * Stores the card number, then visits the seven card handles and enables the animator at the
 * chosen position while disabling the rest; empty handles and cards without an animator are
 * skipped.
 */
#include "shell/modeanimator.h"

#include "engine/anim/animator.h"
#include "engine/core/scene_object.h"
#include "engine/store/active_store.h"
#include "shell/store_keys.h"

void modeanimator::mode_select(int card) {
    engine::settings().set_int(store_keys::animatorpref, card);
    if (card < 1 || card > 7) return;
    // Pointers to the handles in card order, so card 3 sits at index 2.
    const engine::handle<engine::scene_object>* cards[] = {&mode1, &mode2, &mode3, &mode4, &mode5, &mode6, &mode7};
    for (int i = 1; i <= 7; ++i)
        if (engine::scene_object* o = cards[i - 1]->get())
            if (auto* anim = o->get_component<engine::animator>()) anim->set_enabled(i == card);
}

const engine::call_table* modeanimator::calls() const {
    static const engine::call_table table{nullptr, {engine::bind_call("mode_select", &modeanimator::mode_select)}};
    return &table;
}
