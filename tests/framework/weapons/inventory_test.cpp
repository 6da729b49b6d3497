/*
 * Drives the weapon inventory through simulated frames and checks what a player would see: which
 * weapon objects are on, which slot key is recorded and which events are raised. The fixture
 * builds a player with a container of weapon objects and two slot groups, and its callbacks write
 * each switch, hide and drop into one shared list of lines. A test feeds keys, wheel turns, button
 * presses, damage or direct calls, then lets enough simulated time pass for the running switch
 * before it looks at the result. Tests that loop over cases destroy the player at the end of a
 * round and build the next one from scratch, since weapons are looked up by name in the world.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/app/log.h"
#include "engine/input/input_state.h"
#include "framework/characters/health/character_health.h"
#include "framework/core/framework_fixture.h"
#include "framework/weapons/animation/i_weapon_animation_system.h"
#include "framework/weapons/inventory/fp_inventory.h"
#include "framework/weapons/inventory/grenade_item.h"
#include "framework/weapons/inventory/weapon_identifier.h"
#include "services/touch_controls.h"

namespace framework_tests {
namespace {

using TarvikFPSRuntime::CharacterHealth;
using TarvikFPSRuntime::FPInventory;
using TarvikFPSRuntime::InventoryGroup;
using TarvikFPSRuntime::InventorySlot;
using TarvikFPSRuntime::WeaponIdentifier;
using TarvikFPSRuntime::WeaponItem;
using Item = std::shared_ptr<WeaponItem>;
using engine::key_code;
using Lines = std::vector<std::string>;

// A weapon's take-out and take-in, as the animation component offers them.
class TakeTimes : public engine::component_of<TakeTimes>, public TarvikFPSRuntime::IWeaponAnimationSystem {
public:
    // Taking in is a weapon coming up and taking out is a weapon going away. From one weapon to
    // another a switch therefore lasts 0.3 + 0.5 = 0.8 s, and from empty hands 0.5 s. The waits in
    // the tests are chosen around these sums, so changing either number shifts what the tests
    // catch halfway.
    float GetTakeInTime() const override { return 0.5f; }
    float GetTakeOutTime() const override { return 0.3f; }
    void PlayTakeOutAnimation() override { ++takeOuts; }
    int takeOuts = 0;
};

// Items are compared as shared pointers, thus by address: two calls with the same name and group
// give two different items.
Item MakeItem(std::string name, std::string group) {
    auto item = std::make_shared<WeaponItem>();
    item->SetDisplayName(std::move(name));
    item->SetGroup(std::move(group));
    return item;
}

// The items are members, not part of the player, so they survive when a test destroys the player
// and builds another. The raw pointers belong to objects of the world and are set anew by each
// call of Player().
class InventoryTest : public FrameworkFixture {
protected:
    // Rifles: 1 rifle, 2 shotgun, 5 empty; Pistols: 3 pistol. The sniper has an object but no slot.
    FPInventory& Player(bool animated = true, std::vector<InventorySlot> extraRifles = {}) {
        player = &w.create_object("Player");
        // The player stays inactive until container, groups and callbacks are in place, so it
        // becomes active with its whole setup. The log line about a repeated slot key also appears
        // within this call.
        player->set_active(false);
        health = &player->add_component<CharacterHealth>();
        engine::scene_object& container = w.create_object("Weapons", player);
        // The object takes its item's name, which is what On() searches for, and the identifier
        // ties object and item together. The sniper gets an object too, because Replace and Add
        // can bring up a weapon that had no slot before.
        for (const Item& item : {rifle, shotgun, pistol, sniper}) {
            engine::scene_object& gun = w.create_object(item->GetDisplayName(), &container);
            gun.add_component<WeaponIdentifier>().item = item;
            if (animated) gun.add_component<TakeTimes>();
            gun.set_active(false);
        }
        auto& inv = player->add_component<FPInventory>();
        inv.weaponsContainer = &container.transform();
        std::vector<InventorySlot> rifles{
            {key_code::digit1, rifle}, {key_code::digit2, shotgun}, {key_code::digit5, nullptr}};
        // Extra slots go behind the three standard ones, from index 3 on, so a repeated key or
        // item comes later in slot order than its first use.
        rifles.insert(rifles.end(), extraRifles.begin(), extraRifles.end());
        inv.groups = {InventoryGroup("Rifles", std::make_shared<InventoryGroup::Slots>(rifles)),
                      InventoryGroup("Pistols", std::make_shared<InventoryGroup::Slots>(
                                                    InventoryGroup::Slots{{key_code::digit3, pistol}}))};
        // The callbacks write into the fixture's list, which outlives the player. A test that
        // builds several players has to clear the list itself if it compares lines.
        inv.AddOnSwitchCallback([this](engine::transform* t) { lines.push_back("switch " + t->object().name()); });
        inv.AddOnHideCallback([this] { lines.push_back("hide"); });
        inv.AddOnDropCallback([this](engine::transform* t) { lines.push_back("drop " + t->object().name()); });
        player->set_active(true);
        return inv;
    }
    // One turn of the wheel, then time for the switch; answers the active item.
    Item Wheel(FPInventory& inv, float v) {
        // The axis is set for a single frame and then returned to zero, as a value left standing
        // would count as further turns. The second that follows covers the longest switch of 0.8
        // s.
        services::touch_controls::current().set_axis("Mouse ScrollWheel", v);
        Frames(1);
        services::touch_controls::current().set_axis("Mouse ScrollWheel", 0);
        Seconds(1);
        return inv.GetActiveWeaponItem();
    }
    // Relies on find passing over inactive objects: a gun that exists but is switched off counts
    // as not on.
    bool On(const Item& item) const { return w.find(item->GetDisplayName()) != nullptr; }
    int WeaponsOn() const { return On(rifle) + On(shotgun) + On(pistol) + On(sniper); }
    // Press and release both come before the frame, so the key is already up when the inventory
    // reads it. What counts is the press recorded for that frame, not a held key.
    void Key(key_code k) {
        engine::input_state::current().press(k);
        engine::input_state::current().release(k);
        Frames(1);
    }

    Item rifle = MakeItem("Rifle", "Rifles");
    Item shotgun = MakeItem("Shotgun", "Rifles");
    Item pistol = MakeItem("Pistol", "Pistols");
    Item sniper = MakeItem("Sniper", "Rifles");
    engine::scene_object* player = nullptr;
    CharacterHealth* health = nullptr;
    Lines lines;
};

TEST_F(InventoryTest, a_switch_puts_the_old_weapon_away_then_brings_the_new_one_up) {
    auto& inv = Player();
    Key(key_code::digit1);
    EXPECT_TRUE(On(rifle));
    EXPECT_FALSE(inv.HasActiveWeapon()) << "the key is set only after the take-in";
    // The key frame and 0.6 s together pass the take-in of 0.5 s; with empty hands there is no
    // take-out before it. The key and the switch event both come at the end of the take-in,
    // although the object is on from the start.
    Seconds(0.6);
    EXPECT_EQ(inv.activeWeaponKey, key_code::digit1);
    EXPECT_EQ(lines, Lines{"switch Rifle"});

    Key(key_code::digit1);
    // At 0.02 s a frame this is 0.8 s, long enough for a replayed take-in to finish and add a
    // second line.
    Frames(40);
    EXPECT_EQ(lines.size(), 1u) << "the active weapon's key does not replay it";

    Key(key_code::digit3);
    // 0.2 s lies inside the rifle's take-out of 0.3 s, so the pistol has not started to come up.
    // The shotgun's key therefore arrives in the middle of a switch; it is dropped rather than
    // queued, as the shotgun is still off after the pistol has arrived.
    Seconds(0.2);
    EXPECT_TRUE(On(rifle)) << "taking out";
    Key(key_code::digit2);
    Seconds(0.8);
    EXPECT_FALSE(On(rifle));
    EXPECT_TRUE(On(pistol));
    EXPECT_FALSE(On(shotgun)) << "a request during a switch is refused";
    EXPECT_EQ(lines.back(), "switch Pistol");
    EXPECT_EQ(WeaponsOn(), 1);
}

TEST_F(InventoryTest, two_keys_in_one_frame_and_an_empty_slot) {
    auto& inv = Player();
    // The pistol's key is pressed first on purpose: the shotgun still wins, since Rifles stands
    // before Pistols, so the order of pressing does not decide.
    engine::input_state::current().press(key_code::digit3);
    engine::input_state::current().press(key_code::digit2);
    Frames(1);
    Seconds(1);
    EXPECT_TRUE(On(shotgun)) << "the first in group and slot order wins";
    EXPECT_FALSE(On(pistol));
    Key(key_code::digit5);
    Seconds(1);
    EXPECT_EQ(inv.GetActiveWeaponItem(), shotgun) << "an empty slot's key changes nothing";
}

TEST_F(InventoryTest, hide_keeps_the_key_and_the_key_brings_the_weapon_back) {
    auto& inv = Player();
    inv.ActivateWeapon(key_code::digit2);
    Seconds(1);
    // Hiding puts the object away but leaves activeWeaponKey at digit2. The key handling must
    // therefore tell a hidden weapon from a drawn one: the same key is ignored while the weapon is
    // up and brings it back while it is hidden.
    inv.HideWeapon();
    Seconds(1);
    EXPECT_FALSE(On(shotgun));
    EXPECT_EQ(inv.activeWeaponKey, key_code::digit2);
    EXPECT_EQ(lines.back(), "hide");
    Key(key_code::digit2);
    Seconds(1);
    EXPECT_TRUE(On(shotgun));
    EXPECT_EQ(lines.back(), "switch Shotgun");
}

TEST_F(InventoryTest, bringing_the_hidden_weapon_back_answers_whether_it_started) {
    auto& inv = Player();
    EXPECT_FALSE(inv.ActivateHiddenWeapon()) << "nothing was hidden";
    inv.ActivateWeapon(key_code::digit3);
    // No frame has run since the request above, so a switch counts as running from the call itself
    // and not from the next frame.
    EXPECT_FALSE(inv.ActivateHiddenWeapon()) << "refused while a switch runs";
    Seconds(1);
    inv.HideWeapon();
    Seconds(1);
    ASSERT_FALSE(On(pistol));
    EXPECT_TRUE(inv.ActivateHiddenWeapon());
    Seconds(1);
    EXPECT_TRUE(On(pistol));
}

TEST_F(InventoryTest, the_tables_and_the_routine_handle_can_be_set) {
    auto& inv = Player();
    ASSERT_NE(inv.GetInventoryCoroutine(), nullptr) << "made at creation";
    EXPECT_EQ(inv.GetInventoryCoroutine()->GetOwner(), &inv);
    // The setters replace whole tables, and each lookup reads its own: ContainsWeapon the items by
    // key, GetGroupItems the groups, GetWeaponTransform the transforms. Setting one leaves the
    // others as they are, which is why the rifle can be missing from the item table before the
    // groups are changed.
    inv.SetStoredWeaponItems({{key_code::digit7, sniper}});
    EXPECT_EQ(inv.GetStoredWeaponItems().size(), 1u);
    EXPECT_TRUE(inv.ContainsWeapon(sniper));
    EXPECT_FALSE(inv.ContainsWeapon(rifle));
    auto slots = std::make_shared<InventoryGroup::Slots>(InventoryGroup::Slots{{key_code::digit7, sniper}});
    inv.SetStoredGroups({{"Snipers", slots}});
    // Compares pointers: the group hands out the very table it was given, while an unknown group
    // name gives null.
    EXPECT_EQ(inv.GetGroupItems("Snipers"), slots);
    EXPECT_EQ(inv.GetGroupItems("Rifles"), nullptr);
    inv.SetStoredWeaponTransforms({});
    EXPECT_EQ(inv.GetWeaponTransform(rifle), nullptr);
    const TarvikFPSRuntime::CoroutineObject<Item> other(*health);
    inv.SetInventoryCoroutine(other);
    EXPECT_EQ(inv.GetInventoryCoroutine()->GetOwner(), health);
}

TEST_F(InventoryTest, drop_empties_the_slot_and_works_while_selection_is_muted) {
    auto& inv = Player();
    inv.ActivateWeapon(rifle);
    Seconds(1);
    // Muting covers selection; the Drop button is still read.
    inv.MuteSelecting(true);
    services::touch_controls::current().press("Drop");
    Frames(1);
    Seconds(1);
    EXPECT_FALSE(On(rifle));
    EXPECT_EQ(lines.back(), "drop Rifle");
    EXPECT_EQ(inv.activeWeaponKey, key_code::none);
    EXPECT_EQ(inv.WeaponCount(), 2);
    EXPECT_FALSE(inv.IsFull("Rifles"));
    // Two slots of Rifles are empty here, those of digit1 and digit5, so index 0 shows that the
    // search runs from the front.
    EXPECT_TRUE(inv.Add(rifle)) << "the first empty slot takes it again";
    EXPECT_EQ(inv.groups[0].GetInventorySlot(0).weaponItem, rifle);
}

TEST_F(InventoryTest, a_repeated_slot_key_is_refused_with_a_log_line) {
    // The capture has to exist before Player() is called, because the repeated key is reported
    // while the inventory is set up.
    engine::log_capture log;
    auto& inv = Player(true, {{key_code::digit1, sniper}});
    EXPECT_TRUE(log.contains("slot key"));
    EXPECT_EQ(inv.SlotCount("Rifles"), 3) << "the repeated slot is left out";
    inv.ActivateWeapon(key_code::digit1);
    Seconds(1);
    EXPECT_TRUE(On(rifle)) << "the key keeps its first slot";

    log.clear();
    // Keys are unique across all groups, not just within one. digit1 already belongs to the rifle,
    // so of these two slots the digit6 one remains; the group is still added and the call answers
    // true.
    EXPECT_TRUE(inv.AddGroup("Snipers", {{key_code::digit1, sniper}, {key_code::digit6, sniper}}));
    EXPECT_TRUE(log.contains("slot key"));
    EXPECT_EQ(inv.SlotCount("Snipers"), 1);
    EXPECT_EQ(inv.GetStoredWeaponItems().at(key_code::digit1), rifle);
    EXPECT_EQ(inv.GroupCount("anything"), 3);
    // Groups are equal when their names are, whatever their slots: a group with a null table
    // equals the one holding a slot. The hash has to follow the same rule.
    EXPECT_EQ(InventoryGroup("Snipers", nullptr), inv.groups[2]);
    EXPECT_EQ(InventoryGroup("Snipers", nullptr).GetHashCode(), inv.groups[2].GetHashCode())
        << "equal groups hash alike";
}

TEST_F(InventoryTest, replace_swaps_the_active_weapon_with_and_without_animation) {
    for (bool animated : {true, false}) {
        SCOPED_TRACE(animated ? "animated" : "no animation component");
        auto& inv = Player(animated);
        inv.ActivateWeapon(key_code::digit1);
        Seconds(1);
        // The sniper is in no slot; it takes over the rifle's slot and, with it, the key digit1,
        // so the recorded key does not change.
        EXPECT_TRUE(inv.Replace(sniper));
        Seconds(1);
        EXPECT_EQ(inv.groups[0].GetInventorySlot(0).weaponItem, sniper) << "the slot holds the new item";
        EXPECT_EQ(inv.activeWeaponKey, key_code::digit1);
        EXPECT_TRUE(On(sniper));
        EXPECT_FALSE(On(rifle));
        EXPECT_EQ(inv.GetActiveWeaponItem(), sniper);
        // The next round creates objects with the same names, so the old player must be gone
        // first, and a frame is run after the destroy. The reference inv ends with the loop body
        // and must not be used past this point.
        w.destroy(*player);
        Frames(1);
        lines.clear();
    }
}

TEST_F(InventoryTest, after_a_slot_is_removed_its_key_still_activates_and_is_recorded) {
    auto& inv = Player();
    // Removing a slot leaves its key in the key table, so digit2 still finds the shotgun.
    // RemoveGroup differs: it takes the keys out as well.
    EXPECT_TRUE(inv.RemoveSlotFromGroup("Rifles", key_code::digit2));
    EXPECT_TRUE(inv.ActivateWeapon(key_code::digit2));
    Seconds(1);
    EXPECT_TRUE(On(shotgun));
    EXPECT_EQ(inv.activeWeaponKey, key_code::digit2);
    inv.ActivateWeapon(key_code::digit3);
    Seconds(1);
    EXPECT_FALSE(On(shotgun)) << "the next switch puts it away";
    EXPECT_EQ(WeaponsOn(), 1);
}

TEST_F(InventoryTest, death_during_a_switch_stops_it_and_hides_the_weapon_and_wake_up_restores_it) {
    auto& inv = Player();
    inv.ActivateWeapon(key_code::digit1);
    // 0.2 s is inside the take-in of 0.5 s: the rifle is on but its key is not yet recorded.
    // Wake-up must therefore go by the weapon being switched to, not by activeWeaponKey.
    Seconds(0.2);
    ASSERT_TRUE(On(rifle));
    health->TakeDamage(200);
    Seconds(1);
    EXPECT_FALSE(On(rifle)) << "the switch did not finish after death";
    EXPECT_TRUE(inv.MuteSelecting());
    Key(key_code::digit3);
    Seconds(1);
    EXPECT_FALSE(On(pistol)) << "selection is muted";
    health->SetHealth(100);
    Seconds(1);
    EXPECT_TRUE(On(rifle)) << "wake-up brings back the weapon it was switching to";
    EXPECT_FALSE(inv.MuteSelecting());
}

TEST_F(InventoryTest, death_during_a_replace_hides_the_old_weapon_and_wake_up_brings_the_new_one) {
    struct when {
        const char* name;
        double after; // seconds into the replace: the take-out lasts 0.3, the take-in 0.5
    };
    // The two times fall on either side of the change-over at 0.3 s: at 0.1 the rifle is still
    // going, at 0.5 the sniper has been coming up for 0.2 s and would need until 0.8.
    for (const when at : {when{"while the old one goes", 0.1}, when{"while the new one comes", 0.5}}) {
        SCOPED_TRACE(at.name);
        // The rifle on a second key too, brought up by that one: the key of the last switch is not its slot's.
        auto& inv = Player(true, {{key_code::digit6, rifle}});
        inv.ActivateWeapon(key_code::digit6);
        Seconds(1);
        ASSERT_TRUE(On(rifle));
        ASSERT_TRUE(inv.Replace(sniper));
        Seconds(at.after);
        health->TakeDamage(200);
        Seconds(1);
        EXPECT_EQ(WeaponsOn(), 0) << "no gun in the dead hands";
        health->SetHealth(100);
        Seconds(1);
        EXPECT_TRUE(On(sniper)) << "the slot's new weapon comes up";
        EXPECT_EQ(WeaponsOn(), 1);
        // The rifle was brought up by digit6, but the sniper went into its first slot, index 0, so
        // the recorded key must become that slot's digit1.
        EXPECT_EQ(inv.activeWeaponKey, key_code::digit1);
        w.destroy(*player);
        Frames(1);
        lines.clear();
    }
}

TEST_F(InventoryTest, the_wheel_steps_through_slots_and_across_groups) {
    auto& inv = Player();
    auto wheel = [&](float v) { return Wheel(inv, v); };
    EXPECT_EQ(wheel(-0.25f), nullptr) << "0.25 is below the threshold";
    EXPECT_EQ(wheel(-0.3f), rifle) << "no active weapon: the first filled slot of the first group";
    EXPECT_EQ(wheel(-0.3f), shotgun);
    // The position stays with the active weapon, not with the empty slot just tried: the next step
    // up counts from the shotgun and so reaches the rifle.
    EXPECT_EQ(wheel(-0.3f), shotgun) << "the empty slot activates nothing";
    EXPECT_EQ(wheel(0.3f), rifle);
    EXPECT_EQ(wheel(0.3f), pistol) << "up from the first slot of the first group: the last group";
    EXPECT_EQ(wheel(-0.3f), rifle) << "down past the last group: the first group";
}

TEST_F(InventoryTest, grenade_items_belong_to_the_grenade_group_and_slots_compare_by_key_and_item) {
    EXPECT_EQ(TarvikFPSRuntime::GrenadeItem().GetGroup(), "Grenades");
    EXPECT_EQ(InventorySlot(key_code::digit1, rifle), InventorySlot(key_code::digit1, rifle));
    EXPECT_FALSE(InventorySlot(key_code::digit1, rifle) == InventorySlot(key_code::digit1, shotgun));
    EXPECT_EQ(InventorySlot::Empty, InventorySlot());
    EXPECT_EQ(InventoryGroup::Empty.GetName(), "----");
}

TEST_F(InventoryTest, an_item_already_stored_is_added_again_only_when_identical_weapons_are_allowed) {
    for (const bool allowed : {false, true}) {
        auto& inv = Player();
        inv.allowIdenticalWeapons = allowed;
        // The rifle already sits in slot 0. When allowed, it goes into index 2, the digit5 slot,
        // and the count rises from 3 to 4 because slots are counted, not different items.
        EXPECT_EQ(inv.Add(rifle), allowed) << allowed;
        EXPECT_EQ(inv.groups[0].GetInventorySlot(2).weaponItem, allowed ? rifle : nullptr)
            << "into the group's next empty slot";
        EXPECT_EQ(inv.WeaponCount(), allowed ? 4 : 3);
        w.destroy(*player);
        Frames(1);
    }
}

TEST_F(InventoryTest, an_add_into_a_full_group_replaces_the_active_weapon_only_when_it_is_of_that_group) {
    struct Case {
        const char* name;
        key_code active; // none: no weapon active
        bool added;
    };
    for (const Case c : {Case{"active in the group", key_code::digit2, true},
                         Case{"active in another group", key_code::digit3, false},
                         Case{"none active", key_code::none, false}}) {
        auto& inv = Player();
        // The sniper fills the digit5 slot, the last empty one of Rifles, so the next add has no
        // free slot and can succeed only by replacing the active weapon.
        ASSERT_TRUE(inv.Add(sniper));
        ASSERT_TRUE(inv.IsFull("Rifles"));
        inv.allowIdenticalWeapons = true; // a second rifle for the full group
        if (c.active != key_code::none) inv.ActivateWeapon(c.active);
        Seconds(1);
        lines.clear();
        EXPECT_EQ(inv.Add(rifle), c.added) << c.name;
        Seconds(1);
        EXPECT_EQ(inv.groups[0].GetInventorySlot(1).weaponItem, c.added ? rifle : shotgun) << c.name;
        if (c.added) {
            EXPECT_TRUE(On(rifle)) << c.name;
            EXPECT_FALSE(On(shotgun)) << c.name;
            EXPECT_EQ(lines, Lines{}) << "a replace raises no switch event";
        }
        w.destroy(*player);
        Frames(1);
    }
}

TEST_F(InventoryTest, the_wheel_wraps_within_a_single_group) {
    auto& inv = Player();
    ASSERT_TRUE(inv.RemoveGroup("Pistols"));
    // Fills the last slot. With digit5 empty, the step up from the rifle would land on an empty
    // slot and activate nothing.
    ASSERT_TRUE(inv.Add(sniper));
    auto wheel = [&](float v) { return Wheel(inv, v); };
    EXPECT_EQ(wheel(-0.3f), rifle);
    EXPECT_EQ(wheel(0.3f), sniper) << "up from the first slot: the last";
    EXPECT_EQ(wheel(-0.3f), rifle) << "down from the last slot: the first";
}

TEST_F(InventoryTest, removing_the_active_weapon_s_group_puts_it_away_and_another_group_leaves_it) {
    auto& inv = Player();
    inv.ActivateWeapon(key_code::digit3);
    Seconds(1);
    ASSERT_EQ(inv.GetActiveWeaponItem(), pistol);
    EXPECT_TRUE(inv.RemoveGroup("Rifles"));
    Seconds(1);
    EXPECT_EQ(inv.GetActiveWeaponItem(), pistol) << "not the active weapon's group";
    EXPECT_TRUE(On(pistol));
    lines.clear();
    // The group of the drawn weapon goes, so the pistol is put away with a hide event, and with
    // the keys gone a later request for digit3 answers false.
    EXPECT_TRUE(inv.RemoveGroup("Pistols"));
    Seconds(1);
    EXPECT_FALSE(inv.HasActiveWeapon());
    EXPECT_FALSE(On(pistol));
    EXPECT_EQ(lines, Lines{"hide"});
    EXPECT_FALSE(inv.ActivateWeapon(key_code::digit3)) << "its key left the key table";
    Seconds(1);
    EXPECT_FALSE(On(pistol));
}

} // namespace
} // namespace framework_tests
