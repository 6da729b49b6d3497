/*
 * Readies the carried items at creation and releases them when the character dies. Initialize
 * finds each item's rigid body and holds it kinematic, and Throw later uses that stored body.
 * on_create links the two by adding a death listener to the character's health; without a health,
 * items leave only when a throw is called directly.
 */
#include "framework/characters/ai/body/ai_item_dropper.h"

#include <string>

#include "engine/app/log.h"
#include "engine/core/transform.h"
#include "framework/characters/health/character_health.h"

namespace TarvikFPSRuntime::AI {

bool AIItemDropper::Item::Initialize() {
    engine::scene_object* o = itemObject.get();
    itemRigidbody = o != nullptr ? o->get_component<engine::rigid_body>() : nullptr;
    engine::rigid_body* body = itemRigidbody.get();
    if (body == nullptr) return false;
    body->set_kinematic(true);
    return true;
}

// Needs a successful Initialize first, since that is what fills itemRigidbody.
void AIItemDropper::Item::Throw() {
    engine::scene_object* o = itemObject.get();
    engine::rigid_body* body = itemRigidbody.get();
    if (o == nullptr || body == nullptr) return;
    if (!o->active_self()) o->set_active(true);
    o->transform().set_parent(nullptr, true);
    // Physics must take over before the push, because a kinematic body does not respond to
    // impulses.
    body->set_kinematic(false);
    if (throwForce > 0) body->add_impulse(throwDirection * throwForce);
}

void AIItemDropper::on_create() {
    InitializeAllItems();
    if (CharacterHealth* health = object().get_component<CharacterHealth>()) {
        // The listener holds a handle and not a bare pointer, so a death after the dropper is gone
        // does nothing.
        const engine::handle<AIItemDropper> self(*this);
        health->AddOnDeadCallback([self] {
            if (AIItemDropper* dropper = self.get()) dropper->ThrowAllItems();
        });
    }
}

void AIItemDropper::InitializeAllItems() {
    for (std::size_t i = 0; i < items.size(); ++i)
        if (!items[i].Initialize())
            engine::log::warning("[AIItemDropper] '" + object().name() + "' item " + std::to_string(i) +
                                 " has no object or rigid body; it is not dropped.");
}

void AIItemDropper::ThrowAllItems() {
    for (Item& item : items) item.Throw();
    // Raised even when the list is empty or items were skipped.
    OnThrowAllItemsCallback.raise();
}

void AIItemDropper::ThowItem(int index) {
    // An index outside the list is ignored: with 3 items, only 0 to 2 throw.
    if (index < 0 || index >= static_cast<int>(items.size())) return;
    items[static_cast<std::size_t>(index)].Throw();
}

AIItemDropper::Item AIItemDropper::GetItem(int index) const {
    if (index < 0 || index >= static_cast<int>(items.size())) return Item();
    return items[static_cast<std::size_t>(index)];
}

void AIItemDropper::SetItem(int index, Item value) {
    if (index < 0 || index >= static_cast<int>(items.size())) return;
    items[static_cast<std::size_t>(index)] = std::move(value);
}

} // namespace TarvikFPSRuntime::AI
