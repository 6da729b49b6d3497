/*
 * Builds a player, an inventory and a HUD in a given world and wires them together, so tests can
 * act on the game side and read the result from the widgets. Health changes and key presses go in
 * through the rig's pointers and Key; once frames run, the HUD manager writes what it finds into
 * the elements that E returns. The same shared items link the weapon objects to the inventory's
 * slots. The player stays switched off during assembly and comes on last, and the world must
 * outlive the rig.
 */
#pragma once
// A player with a HUD: a CharacterHealth of 150 points, an inventory of two guns (Rifle on 1, Pistol on 2, each
// with an item sprite, a 30-round magazine and a reserve) and two grenade weapons in the group "Grenades" (Frag on
// 4 with 3 grenades, Smoke on 5 with 1), and a HUD manager whose widgets are all set.
#include <memory>
#include <string>

#include "engine/core/world.h"
#include "engine/input/input_state.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/sprite.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_slider.h"
#include "engine/ui/ui_text.h"
#include "framework/characters/health/character_health.h"
#include "framework/weapons/ammo/weapon_ammo_system.h"
#include "framework/weapons/ammo/weapon_default_reload_system.h"
#include "framework/weapons/grenades/weapon_grenade_system.h"
#include "framework/weapons/inventory/fp_inventory.h"
#include "framework/weapons/inventory/grenade_item.h"
#include "framework/weapons/inventory/weapon_identifier.h"
#include "framework/weapons/shooting/weapon_shooting_system.h"
#include "framework/ui/hud_manager.h"

namespace framework_tests {

// A gun whose shots do nothing in the world.
class QuietGun : public engine::component_of<QuietGun, TarvikFPSRuntime::WeaponShootingSystem> {
public:
    void FireProcessing() override {}
};

// Counts its activation steps (the grenade weapons' switch steps).
class Switches : public engine::component_of<Switches> {
public:
    // Objects from Grenade are made under a player that is still off and are then switched off
    // themselves, so the counts start at 0. One wake and one return to off leave 1 and 1.
    void on_activate() override { ++on; }
    void on_deactivate() override { ++off; }
    int on = 0;
    int off = 0;
};

// Everything is public so that a test can change a single setting, such as the group name or the
// player, before its first frame.
struct HudRig {
    using Item = std::shared_ptr<TarvikFPSRuntime::WeaponItem>;

    // Makes the item that a weapon object and an inventory slot later share. The sprite may be
    // null, as it is for Smoke.
    static Item MakeItem(std::string name, std::string group, const engine::sprite_ref& sprite) {
        // The group picks the type, and both branches become a shared pointer to WeaponItem. The
        // comparison has to come before the group is moved into the item below.
        auto item = group == TarvikFPSRuntime::GrenadeItem::GroupName ? std::make_shared<TarvikFPSRuntime::GrenadeItem>()
                                                                       : std::make_shared<TarvikFPSRuntime::WeaponItem>();
        item->SetDisplayName(std::move(name));
        item->SetGroup(std::move(group));
        item->SetSprite(sprite);
        return item;
    }

    // Makes a named object under the parent and returns the requested component, ready to be
    // stored in a HUD element. The parent matters: switching a section off also hides the widgets
    // below it.
    template <class T>
    T& Widget(const std::string& name, engine::scene_object* parent) {
        engine::scene_object& o = w.create_object(name, parent);
        o.add_component<engine::rect_transform>();
        return o.add_component<T>();
    }

    explicit HudRig(engine::world& world, bool grenadeOn = false) : w(world) {
        player = &w.create_object("Player");
        // Switched off until every field is set, so the inventory does not come on without its
        // container and groups.
        player->set_active(false);
        health = &player->add_component<TarvikFPSRuntime::CharacterHealth>();
        health->SetMaxHealth(150);
        engine::scene_object& container = w.create_object("Weapons", player);
        rifleObject = &Gun(container, rifle, 90);
        pistolObject = &Gun(container, pistol, 40);
        frag = &Grenade(container, fragItem, 3);
        smoke = &Grenade(container, smokeItem, 1);
        // The player is still off here, so Frag really comes on with the player at the end of the
        // constructor, before any frame or counter.
        if (grenadeOn) frag->object().set_active(true);
        inventory = &player->add_component<TarvikFPSRuntime::FPInventory>();
        inventory->weaponsContainer = &container.transform();
        using engine::key_code;
        using TarvikFPSRuntime::InventoryGroup;
        // The second group's name must equal the grenadeGroupName given to the HUD below, since
        // that name is how the counters' weapons are chosen. The items' own group,
        // GrenadeItem::GroupName, is a separate setting.
        inventory->groups = {
            InventoryGroup("Rifles", std::make_shared<InventoryGroup::Slots>(
                                         InventoryGroup::Slots{{key_code::digit1, rifle}, {key_code::digit2, pistol}})),
            InventoryGroup("Grenades", std::make_shared<InventoryGroup::Slots>(InventoryGroup::Slots{
                                           {key_code::digit4, fragItem}, {key_code::digit5, smokeItem}}))};

        engine::scene_object& canvas = w.create_object("Canvas");
        root = &canvas.add_component<engine::rect_transform>();
        hud = &canvas.add_component<TarvikFPSRuntime::UI::HUDManager>();
        hud->player = &player->transform();
        hud->grenadeGroupName = "Grenades";
        TarvikFPSRuntime::UI::HUDElements& e = hud->hudElements;
        e.rootHUDRect = *root;
        // Sections are set before their widgets, because the lines that follow read the section's
        // handle to get the parent.
        e.healthRect = Widget<engine::rect_transform>("Health", &canvas);
        e.healthSlider = Widget<engine::ui_slider>("Health Slider", &e.healthRect->object());
        e.healthCounter = Widget<engine::ui_text>("Health Counter", &e.healthRect->object());
        e.weaponRect = Widget<engine::rect_transform>("Weapon", &canvas);
        e.weaponImage = Widget<engine::ui_image>("Weapon Image", &e.weaponRect->object());
        e.weaponName = Widget<engine::ui_text>("Weapon Name", &e.weaponRect->object());
        e.bulletCounter = Widget<engine::ui_text>("Bullet Counter", &e.weaponRect->object());
        e.clipCounter = Widget<engine::ui_text>("Clip Counter", &e.weaponRect->object());
        e.fireMode = Widget<engine::ui_text>("Fire Mode", &e.weaponRect->object());
        e.grenadeGroup = Widget<engine::rect_transform>("Grenade Group", &e.weaponRect->object());
        // The template lives inside the group it is copied into, so the group has one child before
        // any counter and three once Frag and Smoke have theirs.
        e.grenadeTemplate = Widget<engine::rect_transform>("Grenade Template", &e.grenadeGroup->object());
        // A counter needs an image and a text below it, as tests look for both among a copy's
        // children.
        Widget<engine::ui_image>("Grenade Image", &e.grenadeTemplate->object());
        Widget<engine::ui_text>("Grenade Counter", &e.grenadeTemplate->object());
        e.grenadeTemplate->object().set_active(false);
        e.messageRect = Widget<engine::rect_transform>("Message", &canvas);
        e.messageTextField = Widget<engine::ui_text>("Message Text Field", &e.messageRect->object());
        e.messageImage = Widget<engine::ui_image>("Message Image", &e.messageRect->object());
        e.messageRect->object().set_active(false);
        // Last on purpose: the inventory, the weapons and the HUD's fields are complete by now.
        player->set_active(true);
    }

    // Makes a gun with a full magazine of 30 that stays off until the inventory selects it.
    engine::scene_object& Gun(engine::scene_object& container, const Item& item, int reserve) {
        engine::scene_object& gun = w.create_object(item->GetDisplayName(), &container);
        gun.add_component<TarvikFPSRuntime::WeaponIdentifier>().item = item;
        auto& reload = gun.add_component<TarvikFPSRuntime::WeaponDefaultReloadSystem>();
        reload.maxAmmoCount = 30;
        reload.ammoCount = 30;
        // The reserve is counted in rounds, not magazines: 90 for Rifle shows as "90" in the clip
        // counter.
        reload.clipCount = reserve;
        gun.add_component<QuietGun>().fireMode = TarvikFPSRuntime::WeaponShootingSystem::FireMode::Single;
        gun.set_active(false);
        return gun;
    }

    // Makes a grenade weapon that holds count of at most 5 grenades and starts switched off. It
    // returns the grenade system, from which tests reach both the object and its magazine.
    TarvikFPSRuntime::WeaponGrenadeSystem& Grenade(engine::scene_object& container, const Item& item, int count) {
        engine::scene_object& g = w.create_object(item->GetDisplayName(), &container);
        g.add_component<TarvikFPSRuntime::WeaponIdentifier>().item = item;
        auto& ammo = g.add_component<TarvikFPSRuntime::WeaponAmmoSystem>();
        ammo.maxAmmoCount = 5;
        ammo.ammoCount = count;
        g.add_component<Switches>();
        auto& system = g.add_component<TarvikFPSRuntime::WeaponGrenadeSystem>();
        g.set_active(false);
        return system;
    }

    // Presses and releases with no frame in between, so the key acts only when the caller steps
    // frames afterwards.
    void Key(engine::key_code k) {
        engine::input_state::current().press(k);
        engine::input_state::current().release(k);
    }

    // Returns the HUD's own elements by reference, so a call or change through it acts on the live
    // HUD.
    TarvikFPSRuntime::UI::HUDElements& E() { return hud->hudElements; }

    engine::world& w;
    // Members are initialised in the order they are declared. The sprites must stay above the
    // items that take them, and the items are ready when the constructor's body builds the
    // weapons.
    engine::sprite_ref rifleSprite = engine::make_sprite("RifleIcon");
    engine::sprite_ref pistolSprite = engine::make_sprite("PistolIcon");
    engine::sprite_ref fragSprite = engine::make_sprite("FragIcon");
    Item rifle = MakeItem("Rifle", "Rifles", rifleSprite);
    Item pistol = MakeItem("Pistol", "Rifles", pistolSprite);
    Item fragItem = MakeItem("Frag", TarvikFPSRuntime::GrenadeItem::GroupName, fragSprite);
    Item smokeItem = MakeItem("Smoke", TarvikFPSRuntime::GrenadeItem::GroupName, nullptr);
    // These pointers are filled in by the constructor's body and refer to objects and components
    // in w, which the rig does not own.
    engine::scene_object* player = nullptr;
    engine::scene_object* rifleObject = nullptr;
    engine::scene_object* pistolObject = nullptr;
    TarvikFPSRuntime::WeaponGrenadeSystem* frag = nullptr;
    TarvikFPSRuntime::WeaponGrenadeSystem* smoke = nullptr;
    TarvikFPSRuntime::CharacterHealth* health = nullptr;
    TarvikFPSRuntime::FPInventory* inventory = nullptr;
    engine::rect_transform* root = nullptr;
    TarvikFPSRuntime::UI::HUDManager* hud = nullptr;
};

} // namespace framework_tests
