/*
 * Keeps a character's weapons in keyed slots, sorted into groups, and plays the changes between
 * them as timed routines. Input and outside calls end in one shared coroutine, which puts the old
 * weapon away, brings the new one up and then settles activeWeaponKey. Three tables back this: key
 * to item, item to scene transform, and group name to slot list, the last sharing its lists with
 * groups. The tables must be built before the coroutine is used, which on_create sees to. Death
 * and ragdoll cut a running change short through HideWeaponForce.
 */
#include "framework/weapons/inventory/fp_inventory.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/app/log.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/input/input_state.h"
#include "framework/characters/controller/fp_controller.h"
#include "framework/characters/health/character_health.h"
#include "framework/characters/ragdoll/fp_adaptive_ragdoll.h"
#include "framework/core/input/a_input.h"
#include "framework/core/input/inc.h"
#include "framework/core/utility/text_format.h"
#include "framework/weapons/animation/i_weapon_animation_system.h"
#include "framework/weapons/inventory/drop_report.h"
#include "framework/weapons/inventory/weapon_identifier.h"
#include "framework/weapons/weapon_report.h"

namespace TarvikFPSRuntime {

namespace {

// As the value of activeWeaponKey this means that no weapon is active; as an argument or a result
// it means that there is no key.
constexpr engine::key_code none = engine::key_code::none;

// Null for a weapon without an animation system; PutAway and BringUp then change it at once, with
// no wait.
IWeaponAnimationSystem* AnimationOf(engine::transform& weapon) {
    return weapon.object().get_component<IWeaponAnimationSystem>();
}

} // namespace

// ---- creation --------------------------------------------------------------------------------------------------

bool FPInventory::StoreKey(const InventorySlot& slot, const std::string& groupName) {
    // A key belongs to one slot across all groups, and the first to claim it wins. An empty slot
    // claims its key too: it is stored with a null item, so contains is true for it.
    if (storedWeaponItems.contains(slot.key)) {
        engine::log::warning("inventory: slot key " + std::to_string(static_cast<int>(slot.key)) + " of group '" +
                             groupName + "' is in use already; the slot is left out");
        return false;
    }
    storedWeaponItems.emplace(slot.key, slot.weaponItem);
    return true;
}

void FPInventory::InitializeWeaponItemsHash() {
    storedWeaponItems.clear();
    for (InventoryGroup& group : groups) {
        // Gives a group without a list an empty one, so that on_create can share a real list
        // through storedGroups.
        if (!group.inventorySlots) group.inventorySlots = std::make_shared<Slots>();
        Slots kept;
        kept.reserve(group.inventorySlots->size());
        // Slots whose key was refused are left out of the list as well, so a key press cannot
        // reach a slot the key table does not know. The result is written into the existing list
        // object, and whoever shares that list sees the change.
        for (const InventorySlot& slot : *group.inventorySlots)
            if (StoreKey(slot, group.name)) kept.push_back(slot);
        *group.inventorySlots = std::move(kept);
    }
}

void FPInventory::InitializeWeaponTransformsHash() {
    storedWeaponTransforms.clear();
    engine::transform* container = weaponsContainer.get();
    if (container == nullptr) {
        engine::log::warning("inventory: '" + object().name() + "' has no weapons container; it holds no weapons");
        return;
    }
    // Ties each item to the child of the container that shows it. If two children carry the same
    // item, the first one is used; a child added later is unknown until this runs again.
    for (engine::transform* child : container->children()) {
        const auto* identifier = child->object().get_component<WeaponIdentifier>();
        if (identifier != nullptr && identifier->item && !storedWeaponTransforms.contains(identifier->item))
            storedWeaponTransforms.emplace(identifier->item, engine::handle<engine::transform>(child));
    }
}

void FPInventory::on_create() {
    InitializeWeaponItemsHash();
    InitializeWeaponTransformsHash();
    storedGroups.clear();
    // Copies the pointers, not the lists, so a slot changed through storedGroups is changed in
    // groups too. It has to follow InitializeWeaponItemsHash, which fills in missing lists. Of two
    // groups with the same name the first is kept, the same one SlotsOfGroup finds.
    for (const InventoryGroup& group : groups) storedGroups.emplace(group.name, group.inventorySlots);
    inventoryCoroutine.Make(*this);
    auto hide = [this] {
        // Hiding leaves activeWeaponKey set, and restore relies on that to bring the same weapon
        // back. muteSelecting stops the keys and the wheel in on_frame; it does not block direct
        // calls to ActivateWeapon.
        HideWeaponForce();
        muteSelecting = true;
    };
    auto restore = [this] {
        ActivateWeapon(activeWeaponKey);
        muteSelecting = false;
    };
    // With the player's ragdoll, getting up (ready to go) brings the weapon back, not the wake-up.
    auto* ragdoll = object().get_component<FPAdaptiveRagdoll>();
    if (ragdoll != nullptr) {
        ragdoll->AddOnRagdollCallback(hide);
        ragdoll->AddOnReadyToGoCallback(restore);
    }
    if (auto* health = object().get_component<CharacterHealth>()) {
        if (ragdoll == nullptr) health->AddOnWakeUpCallback(restore);
        health->AddOnDeadCallback(hide);
    }
    // The lambda holds a handle and not a pointer, since the controller may be destroyed while the
    // callbacks are still registered.
    if (const engine::handle<FPController> controller = object().get_component<FPController>()) {
        auto zoomOut = [controller] {
            if (FPController* c = controller.get()) c->GetCameraControl().ZoomOut();
        };
        OnHideCallback.add(zoomOut);
        OnDropCallback.add([zoomOut](engine::transform*) { zoomOut(); });
    }
    OnSwitchCallback.add([this](engine::transform*) { onSwitchEvent.invoke(); });
    OnSwitchCallback.add([](engine::transform* weapon) {
        // The transform may be null here: SwitchWeaponProcessing reads it from a handle after its
        // waits.
        if (WeaponReport::Observed() && weapon != nullptr) WeaponReport::Line("switch " + weapon->object().name());
    });
    OnHideCallback.add([this] { onHideEvent.invoke(); });
    OnDropCallback.add([this](engine::transform*) { onDropEvent.invoke(); });
}

// A start key of none, or one whose slot is empty, leaves the hands empty.
void FPInventory::on_first_frame() { ActivateWeapon(startWeaponKey); }

void FPInventory::on_frame() {
    if (groups.empty()) return;
    if (!muteSelecting) {
        switch (switchMode) {
        case SwitchWeaponMode::Both:
            // Keys come first. If a press has started a switch that is still running, the wheel
            // call finds the inventory busy and returns.
            SelectWeaponByKey();
            SelectWeaponByMouseWheel();
            break;
        case SwitchWeaponMode::Keyboard:
            SelectWeaponByKey();
            break;
        case SwitchWeaponMode::MouseWheel:
            SelectWeaponByMouseWheel();
            break;
        case SwitchWeaponMode::Disabled:
            break;
        }
    }
    if (AInput::GetButtonDown(INC::Drop)) Drop();
}

// ---- selection -------------------------------------------------------------------------------------------------

void FPInventory::SelectWeaponByKey() {
    if (InventoryBusy()) return;
    const engine::input_state& input = engine::input_state::current();
    // The key of the weapon already in the hands does nothing while that weapon is shown. If it is
    // hidden, the press goes on to the loop below and brings it back.
    if (activeWeaponKey != none && input.key_down(activeWeaponKey)) {
        engine::transform* active = GetActiveWeaponTransform();
        if (active != nullptr && active->object().active_self()) return;
    }
    for (const InventoryGroup& group : groups) {
        if (!group.inventorySlots) continue;
        for (const InventorySlot& slot : *group.inventorySlots) {
            if (!input.key_down(slot.key)) continue;
            // The key of an empty slot ends the search without changing the weapon.
            if (!slot.weaponItem) return;
            ActivateWeapon(slot.weaponItem);
        }
    }
}

void FPInventory::ActivateFirstFilledSlot(const InventoryGroup& group) {
    if (!group.inventorySlots) return;
    // Goes by the order of the list, not by the value of the keys. A group with no weapon in it
    // changes nothing.
    for (const InventorySlot& slot : *group.inventorySlots)
        if (slot.weaponItem) {
            ActivateWeapon(slot.key);
            return;
        }
}

void FPInventory::SelectWeaponByMouseWheel() {
    if (InventoryBusy()) return;
    const float wheel = AInput::GetAxisRaw(INC::MouseWheel);
    // A larger mouseWheelSensitivity accepts smaller movements. At 0.95, a wheel value of 0.1
    // passes, as 1 - 0.1 = 0.9 is below 0.95, while 0.04 gives 0.96 and is ignored.
    if (wheel == 0 || !(1 - std::fabs(wheel) < mouseWheelSensitivity)) return;
    if (activeWeaponKey == none) {
        if (!groups.empty()) ActivateFirstFilledSlot(groups.front());
        return;
    }
    // The current group comes from the group name of the active item, so the step starts from
    // where that weapon belongs.
    const auto stored = storedWeaponItems.find(activeWeaponKey);
    if (stored == storedWeaponItems.end() || !stored->second) return;
    const std::string& groupName = stored->second->GetGroup();
    if (!storedGroups.contains(groupName)) return;
    const auto found =
        std::find_if(groups.begin(), groups.end(), [&](const InventoryGroup& g) { return g.name == groupName; });
    if (found == groups.end() || !found->inventorySlots) return;
    const int g = static_cast<int>(found - groups.begin());
    const int groupCount = static_cast<int>(groups.size());
    const Slots& slots = *found->inventorySlots;
    const int last = static_cast<int>(slots.size()) - 1;
    int p = 0;
    for (int i = 0; i <= last; ++i)
        if (slots[static_cast<std::size_t>(i)].key == activeWeaponKey) p = i;
    // Wheel up steps back, wheel down steps forward. With three slots and the second active (p =
    // 1), up gives p = 0. One more up gives -1: with several groups that goes to the first filled
    // slot of the previous group, group 0 wrapping to the last one, and with a single group p
    // wraps to 2.
    if (wheel > 0) {
        --p;
        if (p < 0) {
            if (groupCount > 1)
                return ActivateFirstFilledSlot(groups[static_cast<std::size_t>(g == 0 ? groupCount - 1 : g - 1)]);
            p = last;
        }
    } else {
        ++p;
        if (p > last) {
            if (groupCount > 1)
                return ActivateFirstFilledSlot(groups[static_cast<std::size_t>(g == groupCount - 1 ? 0 : g + 1)]);
            p = 0;
        }
    }
    // Catches an empty slot list, where last is -1: up leaves p at -1 and down leaves it at 0,
    // both out of range.
    if (p < 0 || p > last) return;
    const InventorySlot& target = slots[static_cast<std::size_t>(p)];
    // An empty target slot, or a step that lands on the active slot itself, leaves the current
    // weapon in place.
    if (target.key != activeWeaponKey && target.weaponItem) ActivateWeapon(target.key);
}

// ---- slots and groups ------------------------------------------------------------------------------------------

InventoryGroup::Slots* FPInventory::SlotsOfGroup(const std::string& groupName) const {
    for (const InventoryGroup& group : groups)
        if (group.name == groupName) return group.inventorySlots.get();
    return nullptr;
}

std::shared_ptr<InventoryGroup::Slots> FPInventory::GetGroupItems(const std::string& groupName) const {
    // Returns shared ownership, so the list outlives the caller's work even if the group is
    // removed meanwhile.
    const auto found = storedGroups.find(groupName);
    return found != storedGroups.end() ? found->second : nullptr;
}

bool FPInventory::PutInSlot(Slots& slots, const Item& from, const Item& to) {
    // Swaps the first slot holding from and its entry in the key table together; changing one
    // alone would make key lookups and slot lookups disagree. A null from finds the first empty
    // slot and a null to empties one. With slots rifle, empty, empty, adding a pistol fills the
    // second.
    for (InventorySlot& slot : slots)
        if (slot.weaponItem == from) {
            slot.weaponItem = to;
            storedWeaponItems[slot.key] = to;
            return true;
        }
    return false;
}

engine::key_code FPInventory::SlotKeyOf(const Item& weapon) const {
    // Searches only the group the weapon names as its own. If two slots hold the same item, the
    // first one's key is returned.
    const std::shared_ptr<Slots> slots = weapon ? GetGroupItems(weapon->GetGroup()) : nullptr;
    if (!slots) return none;
    for (const InventorySlot& slot : *slots)
        if (slot.weaponItem == weapon) return slot.key;
    return none;
}

bool FPInventory::ContainsWeapon(const Item& weapon) const {
    // Compares against empty slots as well, so a null weapon would count as held as soon as one
    // slot is empty. Callers rule out null first.
    return std::any_of(storedWeaponItems.begin(), storedWeaponItems.end(),
                       [&](const auto& entry) { return entry.second == weapon; });
}

bool FPInventory::Add(Item weapon) {
    if (!weapon) return false;
    const std::shared_ptr<Slots> slots = GetGroupItems(weapon->GetGroup());
    if (!slots) return false;
    if (!allowIdenticalWeapons && ContainsWeapon(weapon)) return false;
    if (slots->empty()) return false;
    // A full group falls through to Replace, which succeeds only if the active weapon is of the
    // same group. With a full rifle group and a pistol in the hands, adding another rifle returns
    // false.
    if (PutInSlot(*slots, nullptr, weapon)) return true;
    return Replace(weapon);
}

bool FPInventory::Remove(Item weapon) {
    if (!weapon) return false;
    const std::shared_ptr<Slots> slots = GetGroupItems(weapon->GetGroup());
    if (!slots || !ContainsWeapon(weapon)) return false;
    // Empties the slot but keeps the slot and its key. The weapon's object and activeWeaponKey are
    // not touched, so DropWeaponProcessing deals with both itself.
    return PutInSlot(*slots, weapon, nullptr);
}

bool FPInventory::Replace(Item weapon) {
    if (!weapon || activeWeaponKey == none) return false;
    const std::shared_ptr<Slots> slots = GetGroupItems(weapon->GetGroup());
    const Item active = GetActiveWeaponItem();
    if (!slots || !active || active->GetGroup() != weapon->GetGroup()) return false;
    // Tested before the slot is changed, so a refused replace leaves the inventory as it was.
    if (InventoryBusy()) return false;
    // The slot first: the routine may run to its end inside the start.
    if (!PutInSlot(*slots, active, weapon)) return false;
    // Once the slot is rewritten, the active key already leads to the new weapon. The routine can
    // find the old one, which is still in the hands, only through this field.
    replacedItem = active;
    return inventoryCoroutine->Start([this](Item w) { return ReplaceWeaponProcessing(std::move(w)); }, weapon);
}

bool FPInventory::Replace(Item inventoryWeapon, Item someWeapon) {
    if (!inventoryWeapon || !someWeapon || activeWeaponKey == none) return false;
    const std::shared_ptr<Slots> slots = GetGroupItems(inventoryWeapon->GetGroup());
    if (!slots || !ContainsWeapon(inventoryWeapon) || !GetGroupItems(someWeapon->GetGroup()) ||
        !ContainsWeapon(someWeapon) || inventoryWeapon->GetGroup() != someWeapon->GetGroup())
        return false;
    // Has to be read before PutInSlot, after which the active key would give someWeapon.
    const bool active = GetActiveWeaponItem() == inventoryWeapon;
    if (active && InventoryBusy()) return false;
    if (!PutInSlot(*slots, inventoryWeapon, someWeapon)) return false;
    // A weapon that is not in the hands needs no animation; changing its slot is all there is to
    // do.
    if (!active) return true;
    replacedItem = inventoryWeapon;
    return inventoryCoroutine->Start([this](Item w) { return ReplaceWeaponProcessing(std::move(w)); }, someWeapon);
}

bool FPInventory::AddGroup(const std::string& groupName, const std::vector<InventorySlot>& slots) {
    if (groupName.empty()) return false;
    if (storedGroups.contains(groupName)) {
        engine::log::warning("inventory: a group named '" + groupName + "' exists already; not added");
        return false;
    }
    auto list = std::make_shared<Slots>();
    for (const InventorySlot& slot : slots)
        if (StoreKey(slot, groupName)) list->push_back(slot);
    // Both containers get the same list, as in on_create, so later slot changes show in either.
    // Growing groups can move its elements, so references into it do not survive this call.
    groups.emplace_back(groupName, list);
    storedGroups.emplace(groupName, list);
    return true;
}

bool FPInventory::RemoveGroup(const std::string& groupName) {
    if (groupName.empty()) return false;
    if (Slots* slots = SlotsOfGroup(groupName)) {
        for (const InventorySlot& slot : *slots) {
            if (!storedWeaponItems.contains(slot.key)) continue;
            if (slot.key == activeWeaponKey) {
                // HideWeapon reads the active key and its item at once and hands the item to the
                // routine. It must therefore run before the key is cleared and the table entry
                // erased.
                HideWeapon();
                activeWeaponKey = none;
            }
            storedWeaponItems.erase(slot.key);
        }
    }
    const auto found =
        std::find_if(groups.begin(), groups.end(), [&](const InventoryGroup& g) { return g.name == groupName; });
    if (found != groups.end()) groups.erase(found);
    storedGroups.erase(groupName);
    // Reached for an unknown name too: true means that no group was in the way of the removal, not
    // that one was found.
    return true;
}

bool FPInventory::AddSlot(const std::string& groupName, InventorySlot slot) {
    if (groupName.empty() || !storedGroups.contains(groupName)) return false;
    Slots* slots = SlotsOfGroup(groupName);
    if (slots == nullptr) return false;
    slots->push_back(std::move(slot));
    return true;
}

bool FPInventory::RemoveSlotFromGroup(const std::string& groupName, engine::key_code key) {
    if (groupName.empty() || !storedGroups.contains(groupName)) return false;
    Slots* slots = SlotsOfGroup(groupName);
    if (slots == nullptr) return false;
    const auto found = std::find_if(slots->begin(), slots->end(), [&](const InventorySlot& s) { return s.key == key; });
    if (found == slots->end()) return false;
    // Hiding goes first here as well, since HideWeapon does nothing once activeWeaponKey is none.
    if (key == activeWeaponKey) {
        HideWeapon();
        activeWeaponKey = none;
    }
    slots->erase(found);
    return true;
}

// ---- activation ------------------------------------------------------------------------------------------------

bool FPInventory::StartSwitch(const Item& weapon, engine::key_code key) {
    if (InventoryBusy()) return false;
    // Set before the start because the routine may finish inside it, and it falls back on this key
    // when the weapon is in no slot of its group.
    requestedKey = key;
    return inventoryCoroutine->Start([this](Item w) { return SwitchWeaponProcessing(std::move(w)); }, weapon);
}

bool FPInventory::ActivateWeapon(Item weapon) {
    // ContainsWeapon looks in the key table, so the search below is sure to end with a key.
    if (!weapon || !ContainsWeapon(weapon)) return false;
    // The key its slot shows, else (its slot was removed) a key the key table still has for it.
    engine::key_code key = SlotKeyOf(weapon);
    for (auto entry = storedWeaponItems.begin(); key == none && entry != storedWeaponItems.end(); ++entry)
        if (entry->second == weapon) key = entry->first;
    return StartSwitch(weapon, key);
}

bool FPInventory::ActivateWeapon(engine::key_code key) {
    if (key == none) return false;
    const auto found = storedWeaponItems.find(key);
    if (found == storedWeaponItems.end() || !found->second || InventoryBusy()) return false;
    StartSwitch(found->second, key);
    // True means that the key led to a weapon and the inventory was free, not that the weapon is
    // up yet.
    return true;
}

// Works because hiding keeps activeWeaponKey. The weapon goes through PutAway and BringUp like any
// other switch, here with itself on both sides.
bool FPInventory::ActivateHiddenWeapon() { return ActivateWeapon(activeWeaponKey); }

void FPInventory::HideWeapon() {
    if (activeWeaponKey == none || InventoryBusy() || !storedWeaponItems.contains(activeWeaponKey)) return;
    // The key stays set, so the weapon remains the active one while hidden.
    inventoryCoroutine->Start([this](Item w) { return HideWeaponProcessing(std::move(w)); }, GetActiveWeaponItem());
}

void FPInventory::HideWeaponForce() {
    if (InventoryBusy()) {
        // Stopping comes first: HideWeapon at the end refuses to start while the inventory is
        // busy.
        inventoryCoroutine.Stop();
        if (engine::transform* coming = GetWeaponTransform(pendingItem)) coming->object().set_active(false);
        // A replace cut short while it put the old weapon away: that one is still in the hands.
        if (engine::transform* going = GetWeaponTransform(replacedItem)) going->object().set_active(false);
        replacedItem = nullptr;
        // The key the cut-short routine would have ended on, as it would have chosen it.
        if (activeWeaponKey == none && pendingItem) {
            // Take a switch from key 1 to key 2. Stopped while weapon 2 comes up, activeWeaponKey
            // is already none, so it becomes 2 and a later restore brings weapon 2. Stopped while
            // weapon 1 is put away, the key is still 1 and this block is skipped.
            const engine::key_code slotKey = SlotKeyOf(pendingItem);
            activeWeaponKey = slotKey != none ? slotKey : requestedKey;
        }
        pendingItem = nullptr;
    }
    if (activeWeaponKey == none) return;
    // Makes the weapon vanish at once. HideWeapon then still runs its routine, because that is
    // what raises OnHideCallback.
    if (engine::transform* active = GetActiveWeaponTransform()) active->object().set_active(false);
    HideWeapon();
}

void FPInventory::Drop() {
    if (activeWeaponKey == none || !storedWeaponItems.contains(activeWeaponKey)) return;
    // The item is fetched now and carried by the routine, which empties the slot before it throws
    // the drop object.
    inventoryCoroutine->Start([this](Item w) { return DropWeaponProcessing(std::move(w)); }, GetActiveWeaponItem());
}

// ---- queries ---------------------------------------------------------------------------------------------------

IInventory::Item FPInventory::GetActiveWeaponItem() const {
    if (activeWeaponKey == none) return nullptr;
    const auto found = storedWeaponItems.find(activeWeaponKey);
    return found != storedWeaponItems.end() ? found->second : nullptr;
}

engine::transform* FPInventory::GetWeaponTransform(const Item& weapon) const {
    if (!weapon) return nullptr;
    const auto found = storedWeaponTransforms.find(weapon);
    // Also null when the transform was known but has been destroyed since, as the handle then
    // gives nothing.
    return found != storedWeaponTransforms.end() ? found->second.get() : nullptr;
}

engine::transform* FPInventory::GetActiveWeaponTransform() const { return GetWeaponTransform(GetActiveWeaponItem()); }

// True for a hidden weapon as well, since it asks for the active key's transform and not whether
// that is shown.
bool FPInventory::HasActiveWeapon() const { return GetActiveWeaponTransform() != nullptr; }

int FPInventory::WeaponCount() const {
    // Counts filled slots, so an item held in two slots counts twice.
    int count = 0;
    for (const InventoryGroup& group : groups)
        if (group.inventorySlots)
            count += static_cast<int>(std::count_if(group.inventorySlots->begin(), group.inventorySlots->end(),
                                                    [](const InventorySlot& s) { return s.weaponItem != nullptr; }));
    return count;
}

int FPInventory::SlotCount(const std::string& groupName) const {
    const std::shared_ptr<Slots> slots = groupName.empty() ? nullptr : GetGroupItems(groupName);
    return slots ? static_cast<int>(slots->size()) : 0;
}

// The argument has no effect; the result is the number of groups.
int FPInventory::GroupCount(const std::string& /*groupName*/) const { return static_cast<int>(groups.size()); }

bool FPInventory::IsFull(const std::string& group) const {
    const std::shared_ptr<Slots> slots = group.empty() ? nullptr : GetGroupItems(group);
    // Full here means no room: an empty or unknown name returns true, and so does a group without
    // slots, since all_of holds for an empty range.
    if (!slots) return true;
    return std::all_of(slots->begin(), slots->end(), [](const InventorySlot& s) { return s.weaponItem != nullptr; });
}

// ---- routines --------------------------------------------------------------------------------------------------

engine::routine FPInventory::PutAway(engine::handle<engine::transform> weapon, Item thrown) {
    engine::transform* shown = weapon.get();
    if (shown == nullptr) co_return;
    if (IWeaponAnimationSystem* animation = AnimationOf(*shown)) {
        animation->PlayTakeOutAnimation();
        co_await engine::wait_seconds{animation->GetTakeOutTime()};
    }
    ThrowDropObject(thrown);
    // Asked of the handle again, because the weapon may have been destroyed during the take-out
    // time; the pointer from before the wait must not be used here.
    if (engine::transform* o = weapon.get()) o->object().set_active(false);
}

engine::scene_object* FPInventory::ThrowDropObject(const Item& weapon) {
    const engine::transform* container = weaponsContainer.get();
    // A null item is a normal case: PutAway passes on whatever it was given, and only a replace
    // hands it the old weapon.
    if (!weapon || container == nullptr || weapon->GetDropObject().IsEmpty()) return nullptr;
    engine::scene_object* thrown =
        weapon->GetDropObject().InstantiateAndThrow(container->position(), container->forward());
    if (thrown != nullptr && DropReport::Observed()) {
        const engine::vec3 at = thrown->transform().position();
        DropReport::Line(weapon->GetDisplayName() + " as " + thrown->name() + " at " + FormatNumber(at.x, "0.00") +
                         " " + FormatNumber(at.y, "0.00") + " " + FormatNumber(at.z, "0.00"));
    }
    return thrown;
}

engine::routine FPInventory::BringUp(engine::handle<engine::transform> weapon) {
    engine::transform* incoming = weapon.get();
    if (incoming == nullptr) co_return;
    // Switched on before the wait, so the weapon is visible during its take-in time. The callers
    // set the active key only after that time has passed.
    incoming->object().set_active(true);
    if (IWeaponAnimationSystem* animation = AnimationOf(*incoming))
        co_await engine::wait_seconds{animation->GetTakeInTime()};
}

engine::routine FPInventory::SwitchWeaponProcessing(Item weapon) {
    pendingItem = weapon;
    if (activeWeaponKey != none) {
        engine::transform* active = GetActiveWeaponTransform();
        if (active == nullptr) co_return;
        co_await PutAway(active);
        // From here until the new weapon is up there is no active weapon. HideWeaponForce
        // recognises this stage by the cleared key together with a set pendingItem.
        activeWeaponKey = none;
    }
    const engine::handle<engine::transform> incoming(GetWeaponTransform(weapon));
    if (!incoming) co_return;
    co_await BringUp(incoming);
    // Looked up after the waits, so a slot changed meanwhile is taken into account.
    const engine::key_code slotKey = SlotKeyOf(weapon);
    activeWeaponKey = slotKey != none ? slotKey : requestedKey;
    pendingItem = nullptr;
    // Raised last, so listeners already see the new activeWeaponKey.
    OnSwitchCallback.raise(incoming.get());
}

engine::routine FPInventory::ReplaceWeaponProcessing(Item weapon) {
    pendingItem = weapon;
    if (activeWeaponKey != none) {
        // Not GetActiveWeaponTransform: the active key has led to the incoming weapon since
        // PutInSlot.
        engine::transform* old = GetWeaponTransform(replacedItem);
        if (old == nullptr) co_return;
        // The old item goes along so that its drop object is thrown once the take-out time is
        // over, just before the weapon is switched off.
        co_await PutAway(old, replacedItem);
        activeWeaponKey = none;
    }
    const engine::handle<engine::transform> incoming(GetWeaponTransform(weapon));
    if (!incoming) co_return;
    co_await BringUp(incoming);
    activeWeaponKey = SlotKeyOf(weapon);
    pendingItem = nullptr;
    replacedItem = nullptr;
}

engine::routine FPInventory::HideWeaponProcessing(Item weapon) {
    const engine::handle<engine::transform> shown(GetWeaponTransform(weapon));
    if (!shown) co_return;
    co_await PutAway(shown);
    // Raised only after the take-out time; a hide that is stopped earlier raises nothing.
    OnHideCallback.raise();
}

engine::routine FPInventory::DropWeaponProcessing(Item weapon) {
    const engine::handle<engine::transform> shown(GetWeaponTransform(weapon));
    if (!shown) co_return;
    // No item is passed, so PutAway throws nothing; the throw follows below, once the slot is
    // empty.
    co_await PutAway(shown);
    Remove(weapon);
    // Listeners find the slot already empty, so GetActiveWeaponItem gives null, while
    // activeWeaponKey still names the slot the weapon came from.
    OnDropCallback.raise(shown.get());
    ThrowDropObject(weapon);
    activeWeaponKey = none;
}

} // namespace TarvikFPSRuntime
