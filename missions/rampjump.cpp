/*
 * Shows one random picture on entry and hides it through a delayed call by name, so the string
 * given to invoke must match the one bound in the call table.
 */
#include "missions/rampjump.h"

#include "engine/app/random.h"
#include "engine/core/scene_object.h"
#include "engine/physics/collider.h"
#include "framework/core/values/tnc.h"

void rampjump::on_trigger_enter(engine::collider& other) {
    if (!other.object().compare_tag(TarvikFPSRuntime::TNC::Player) || Girl.empty()) return;
    checkgirl = engine::random::range(0, static_cast<int>(Girl.size()));
    if (engine::scene_object* picture = Girl[static_cast<std::size_t>(checkgirl)].get()) picture->set_active(true);
    invoke("imgfalse", shown_for);
}

// Clears the whole list, since a second entry before this runs overwrites checkgirl and could
// leave the earlier picture showing.
void rampjump::imgfalse() {
    for (const auto& picture : Girl)
        if (engine::scene_object* o = picture.get()) o->set_active(false);
}

const engine::call_table* rampjump::calls() const {
    static const engine::call_table table{component::calls(), {engine::bind_call("imgfalse", &rampjump::imgfalse)}};
    return &table;
}
