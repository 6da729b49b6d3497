#pragma once
// The player's weapons in named groups of key-bound slots. Every weapon is a scene object under weaponsContainer,
// marked by a WeaponIdentifier; the inventory only switches them on and off. Switch, replace, hide and drop are
// routines on one handle, started unforced, so a request while one runs is refused. Selection by slot keys and the
// wheel ("Mouse ScrollWheel") is muted while the player is dead or limp; "Drop" is read whatever the mute.
//
// The tables are built once at creation. A slot key the data repeats (in any group) is left out with a log line,
// and AddGroup refuses repeated keys the same way, so the key table always names one slot per key. Replace writes
// the new item into its slot before its routine starts. The switch routine records the key the weapon was asked
// for when no slot of its group shows the item any more (after RemoveSlotFromGroup), so no weapon stays on
// unrecorded. The forced hide at death first stops a running routine and puts away the weapon it was bringing up.
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/callback_list.h"
#include "engine/core/component.h"
#include "engine/core/event_list.h"
#include "engine/core/handle.h"
#include "engine/core/routine.h"
#include "framework/characters/owned_coroutine.h"
#include "framework/weapons/inventory/i_inventory.h"
#include "framework/weapons/inventory/inventory_group.h"
#include "framework/weapons/inventory/switch_weapon_mode.h"

namespace TarvikFPSRuntime {

class FPInventory : public engine::component_of<FPInventory>, public IInventory {
public:
    using Slots = InventoryGroup::Slots;
    using TransformCallback = engine::callback_list<engine::transform*>::function;
    using Callback = engine::callback_list<>::function;
    using Token = engine::callback_list<>::token;

    bool Add(Item weapon) override;
    bool Remove(Item weapon) override;
    bool Replace(Item weapon) override;
    bool Replace(Item inventoryWeapon, Item someWeapon) override;
    bool AddGroup(const std::string& groupName, const std::vector<InventorySlot>& slots) override;
    bool RemoveGroup(const std::string& groupName) override;
    bool AddSlot(const std::string& groupName, InventorySlot slot) override;
    bool RemoveSlotFromGroup(const std::string& groupName, engine::key_code key) override;
    bool ActivateWeapon(engine::key_code key) override;
    bool ActivateWeapon(Item weapon) override;
    engine::transform* GetWeaponTransform(const Item& weapon) const override;
    void HideWeapon() override;
    void Drop() override;
    engine::transform* GetActiveWeaponTransform() const override;
    Item GetActiveWeaponItem() const override;
    int WeaponCount() const override;
    int SlotCount(const std::string& groupName) const override;
    int GroupCount(const std::string& groupName) const override;
    bool IsFull(const std::string& group) const override;
    bool HasActiveWeapon() const final;

    void on_create() override;
    void on_first_frame() override;
    void on_frame() override;

    virtual bool ContainsWeapon(const Item& weapon) const;
    // The switch to the weapon of activeWeaponKey (the hidden one); false when it does not start.
    virtual bool ActivateHiddenWeapon();
    virtual void HideWeaponForce();
    virtual void SelectWeaponByKey();
    virtual void SelectWeaponByMouseWheel();

    Token AddOnSwitchCallback(TransformCallback callback) { return OnSwitchCallback.add(std::move(callback)); }
    void RemoveOnSwitchCallback(Token token) { OnSwitchCallback.remove(token); }
    Token AddOnHideCallback(Callback callback) { return OnHideCallback.add(std::move(callback)); }
    void RemoveOnHideCallback(Token token) { OnHideCallback.remove(token); }
    Token AddOnDropCallback(TransformCallback callback) { return OnDropCallback.add(std::move(callback)); }
    void RemoveOnDropCallback(Token token) { OnDropCallback.remove(token); }

    engine::transform* GetWeaponsContainer() const { return weaponsContainer.get(); }
    void SetWeaponsContainer(engine::transform* value) { weaponsContainer = value; }
    const std::vector<InventoryGroup>& GetGroups() const { return groups; }
    void SetGroups(std::vector<InventoryGroup> value) { groups = std::move(value); }
    const InventoryGroup& GetGroup(int index) const { return groups.at(static_cast<std::size_t>(index)); }
    void SetGroup(int index, InventoryGroup group) { groups.at(static_cast<std::size_t>(index)) = std::move(group); }
    bool AllowIdenticalWeapons() const { return allowIdenticalWeapons; }
    void AllowIdenticalWeapons(bool value) { allowIdenticalWeapons = value; }
    SwitchWeaponMode GetSwitchMode() const { return switchMode; }
    void SetSwitchMode(SwitchWeaponMode value) { switchMode = value; }
    float GetMouseWheelSensitivity() const { return mouseWheelSensitivity; }
    void SetMouseWheelSensitivity(float value) { mouseWheelSensitivity = value; }
    engine::key_code GetStartWeaponKey() const { return startWeaponKey; }
    void SetStartWeaponKey(engine::key_code value) { startWeaponKey = value; }
    engine::key_code GetActiveWeaponKey() const { return activeWeaponKey; }
    void SetCurrentWeaponKey(engine::key_code value) { activeWeaponKey = value; }
    bool MuteSelecting() const { return muteSelecting; }
    void MuteSelecting(bool value) { muteSelecting = value; }
    engine::event_list<>& GetOnSwitchEvent() { return onSwitchEvent; }
    void SetOnSwitchEvent(engine::event_list<> value) { onSwitchEvent = std::move(value); }
    engine::event_list<>& GetOnHideEvent() { return onHideEvent; }
    void SetOnHideEvent(engine::event_list<> value) { onHideEvent = std::move(value); }
    engine::event_list<>& GetOnDropEvent() { return onDropEvent; }
    void SetOnDropEvent(engine::event_list<> value) { onDropEvent = std::move(value); }
    bool InventoryBusy() const { return inventoryCoroutine.IsProcessing(); }
    // The routine handle, made at creation (null before).
    CoroutineObject<Item>* GetInventoryCoroutine() { return inventoryCoroutine.Get(); }
    void SetInventoryCoroutine(const CoroutineObject<Item>& value) { inventoryCoroutine.Set(value); }
    const std::unordered_map<engine::key_code, Item>& GetStoredWeaponItems() const { return storedWeaponItems; }
    void SetStoredWeaponItems(std::unordered_map<engine::key_code, Item> value) {
        storedWeaponItems = std::move(value);
    }
    const std::unordered_map<Item, engine::handle<engine::transform>>& GetStoredWeaponTransforms() const {
        return storedWeaponTransforms;
    }
    void SetStoredWeaponTransforms(std::unordered_map<Item, engine::handle<engine::transform>> value) {
        storedWeaponTransforms = std::move(value);
    }
    const std::unordered_map<std::string, std::shared_ptr<Slots>>& GetStoredGroups() const { return storedGroups; }
    void SetStoredGroups(std::unordered_map<std::string, std::shared_ptr<Slots>> value) {
        storedGroups = std::move(value);
    }
    // The group's slot list from the group table, or null.
    std::shared_ptr<Slots> GetGroupItems(const std::string& groupName) const;

    engine::handle<engine::transform> weaponsContainer;
    bool allowIdenticalWeapons = false;
    SwitchWeaponMode switchMode = SwitchWeaponMode::Both;
    float mouseWheelSensitivity = 0.75f;
    engine::key_code startWeaponKey = engine::key_code::none;
    std::vector<InventoryGroup> groups;
    engine::event_list<> onSwitchEvent;
    engine::event_list<> onHideEvent;
    engine::event_list<> onDropEvent;
    engine::key_code activeWeaponKey = engine::key_code::none;
    bool muteSelecting = false;

protected:
    virtual void InitializeWeaponItemsHash();
    virtual void InitializeWeaponTransformsHash();
    virtual engine::routine SwitchWeaponProcessing(Item weapon);
    virtual engine::routine ReplaceWeaponProcessing(Item weapon);
    virtual engine::routine HideWeaponProcessing(Item weapon);
    virtual engine::routine DropWeaponProcessing(Item weapon);

private:
    // Plays the weapon's take-out, waits its take-out time, throws the drop object of `thrown` (when given) and
    // switches the weapon off.
    engine::routine PutAway(engine::handle<engine::transform> weapon, Item thrown = nullptr);
    // Throws the item's drop object from the weapons container along its forward direction; the object thrown, or
    // null (no item, no container, the empty drop object).
    engine::scene_object* ThrowDropObject(const Item& weapon);
    // Switches the weapon on and waits its take-in time.
    engine::routine BringUp(engine::handle<engine::transform> weapon);
    // The key of the first slot of the item's group that holds it, or none.
    engine::key_code SlotKeyOf(const Item& weapon) const;
    // Adds the slot's key to the key table; false (and a log line) when the key is taken.
    bool StoreKey(const InventorySlot& slot, const std::string& groupName);
    // The slot list of a group of `groups` by name, or null.
    Slots* SlotsOfGroup(const std::string& groupName) const;
    // Puts `to` into the first slot of the list that holds `from`; false when none does.
    bool PutInSlot(Slots& slots, const Item& from, const Item& to);
    void ActivateFirstFilledSlot(const InventoryGroup& group);
    bool StartSwitch(const Item& weapon, engine::key_code key);

    OwnedCoroutine<Item> inventoryCoroutine;
    std::unordered_map<engine::key_code, Item> storedWeaponItems;
    std::unordered_map<Item, engine::handle<engine::transform>> storedWeaponTransforms;
    std::unordered_map<std::string, std::shared_ptr<Slots>> storedGroups;
    engine::callback_list<engine::transform*> OnSwitchCallback;
    engine::callback_list<> OnHideCallback;
    engine::callback_list<engine::transform*> OnDropCallback;
    // The running routine's request: the key asked for, the item being brought up, the item being replaced.
    engine::key_code requestedKey = engine::key_code::none;
    Item pendingItem;
    Item replacedItem;
};

} // namespace TarvikFPSRuntime
