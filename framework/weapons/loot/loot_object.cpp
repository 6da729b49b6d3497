/*
 * Drives the loot cycle around the hooks of the derived class. Loot reports the first sight, asks
 * for availability and starts the routine; the routine applies the effect and leaves the ending to
 * delayed calls found by name in the call table. The flag afterLootPending covers the time from
 * the routine's end to the return.
 */
#include "framework/weapons/loot/loot_object.h"

#include "engine/audio/audio_source.h"
#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "framework/core/coroutines/input_event.h"
#include "framework/core/coroutines/wait_for_a_input.h"

namespace TarvikFPSRuntime {

namespace {
constexpr const char* EndLootName = "EndLoot";
constexpr const char* ReActivateName = "ReActivate";
} // namespace

void LootObject::on_create() {
    audioSource = object().get_component<engine::audio_source>();
    lootProcessing.Make(*this);
    isBecomeVisible = false;
    afterLootPending = false;
}

void LootObject::Loot(engine::transform* target) {
    if (target == nullptr) {
        // Stopped before OnBecomeInVisible, so that no waiting button press can go on to loot with
        // the state that hook clears.
        if (lootProcessing.Made()) lootProcessing.Stop();
        if (isBecomeVisible) {
            OnBecomeInVisible();
            isBecomeVisible = false;
        }
        return;
    }
    // Runs once per look, however often Loot is called, and before AvailableToLoot, which in
    // derived classes reads what OnBecomeVisible found.
    if (!isBecomeVisible) {
        OnBecomeVisible(target);
        isBecomeVisible = true;
    }
    if (!AvailableToLoot() || afterLootPending || !lootProcessing.Made()) return;
    lootProcessing->Start([this](engine::handle<engine::transform> t) { return LootProcessing(std::move(t)); },
                          engine::handle<engine::transform>(target));
}

bool LootObject::IsEnabled() {
    const engine::scene_object* mesh = objectMesh.get();
    return mesh != nullptr && mesh->active_self();
}

std::string LootObject::GetLootMessage() { return AvailableToLoot() ? defaultLootMessage : alternativeLootMessage; }

engine::routine LootObject::LootProcessing(engine::handle<engine::transform> target) {
    if (lootMode == LootMode::Button) {
        WaitForAInput press(lootButton, InputEvent::Pressed);
        co_await engine::wait_for{press};
    }
    OnLoot(target.get());
    // Must follow OnLoot: derived classes drop here the handle that OnLoot works on.
    AfterLoot();
    if (engine::scene_object* mesh = objectMesh.get()) mesh->set_active(false);
    if (engine::audio_source* source = audioSource.get(); source != nullptr && lootSound)
        source->play_one_shot(lootSound);
    // A wait of 0 ends in the next frame's delayed calls: the routine runs after them.
    afterLootPending = true;
    // Waiting for the clip's length keeps EndLoot from removing the object while its sound still
    // plays.
    invoke(EndLootName, lootSound ? lootSound->length() : 0.0f);
}

void LootObject::EndLoot() {
    if (!allowMultipleLoot) {
        engine::world::current().destroy(object());
        return;
    }
    object().set_active(false);
    invoke(ReActivateName, reActivateDelay);
}

void LootObject::ReActivate() {
    // The destroy path never clears this, so an object about to go cannot be looted twice.
    afterLootPending = false;
    object().set_active(true);
    if (engine::scene_object* mesh = objectMesh.get()) mesh->set_active(true);
}

// Binds the names given to invoke to their methods; another delayed call needs its own entry here.
const engine::call_table* LootObject::calls() const {
    static const engine::call_table table{nullptr,
                                          {engine::bind_call(EndLootName, &LootObject::EndLoot),
                                           engine::bind_call(ReActivateName, &LootObject::ReActivate)}};
    return &table;
}

} // namespace TarvikFPSRuntime
