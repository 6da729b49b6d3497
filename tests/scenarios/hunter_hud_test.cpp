// The hunter of the play scene carries its HUD, its crosshairs, its grenades, its quick actions and the sniper's
// scope: the HUD shows the gun the hunter holds and its health, the damage overlay comes up as health runs low, the
// rifle and the pistol show bars and the shotgun a square with a spread for every movement state the walking
// player reports, the grenades sit on their slot key with a counter on the HUD, the rifle throws one on its key and
// the pistol strikes on its own.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "content/data/crosshairs.h"
#include "content/data/grenades.h"
#include "content/data/guns.h"
#include "content/data/hunter_hud.h"
#include "content/scenes/gameplay_scene.h"
#include "engine/input/input_state.h"
#include "fp_play_fixture.h"
#include "framework/characters/health/fp_health.h"
#include "framework/ui/crosshair.h"
#include "framework/ui/default_crosshair_preset.h"
#include "framework/ui/health_damage_camera.h"
#include "framework/ui/hud_manager.h"
#include "framework/ui/shotgun_crosshair_preset.h"
#include "framework/weapons/grenades/grenade_report.h"
#include "framework/weapons/grenades/quick_grenade_thrower.h"
#include "framework/weapons/grenades/quick_melee_attacker.h"
#include "framework/weapons/grenades/weapon_grenade_system.h"
#include "framework/weapons/inventory/fp_inventory.h"
#include "framework/weapons/inventory/grenade_item.h"
#include "framework/weapons/inventory/weapon_identifier.h"
#include "framework/weapons/loot/loot_object_system.h"
#include "framework/weapons/sight/WeaponSniperSightHandler.h"

namespace {

using TarvikFPSRuntime::FPInventory;
using TarvikFPSRuntime::UI::Crosshair;
using State = TarvikFPSRuntime::ControllerState;

// Plays the first beast level and checks the hunter from two sides: the spawned player, reached
// through hunter() and hud(), and the player templates, reached through weapon_of(). Every test
// calls play() before it uses these helpers, which look their objects up afresh on each call and
// keep no pointers. Tests that change health or throw a grenade step the host before they read the
// HUD, because the labels and images follow the game's state as frames run.
class hunter_hud : public fp_play::fixture {
protected:
    // Needs a spawned player, so play() has to come first: front() of an empty list is undefined.
    FPInventory& hunter() { return *host.world().find_objects_of_type<FPInventory>().front(); }
    TarvikFPSRuntime::UI::HUDManager& hud() {
        return *hunter().object().get_component_in_children<TarvikFPSRuntime::UI::HUDManager>();
    }
    std::string shown(const engine::handle<engine::ui_text>& label) { return label->text(); }
    // A template's weapon of that name.
    engine::scene_object* weapon_of(const std::string& player, const std::string& name) {
        // Searches the templates in game().Playerprefabs and not the player in the scene, so what
        // it returns shows how a gun is set up, not its state in play. For example,
        // weapon_of("Rifle", "Pistol") looks under Player_Rifle for the item whose display name is
        // Pistol.
        for (const auto& t : game().Playerprefabs)
            if (t->name() == "Player_" + player)
                for (auto* id : t->get_components_in_children<TarvikFPSRuntime::WeaponIdentifier>(true))
                    if (id->item->GetDisplayName() == name) return &id->object();
        // Reached when no template has that name or the template carries no such gun.
        return nullptr;
    }
};

TEST_F(hunter_hud, the_hud_shows_the_gun_in_hand_and_the_health_as_a_percentage) {
    play(content::beast_mode, 0);
    seconds(1);
    // A reference, so the reads after the damage below see the same HUD elements with their new
    // contents.
    auto& e = hud().hudElements;
    EXPECT_EQ(shown(e.weaponName), "Rifle");
    EXPECT_EQ(shown(e.bulletCounter), "30");
    EXPECT_EQ(shown(e.clipCounter), "120");
    EXPECT_EQ(shown(e.fireMode), "Free");
    EXPECT_TRUE(e.weaponImage->object().active_self());
    EXPECT_EQ(e.weaponImage->sprite()->name(), "Rifle Icon");
    // Full health is 100 here: 30 off leaves 70 on the counter and 70 / 100 = 0.7 on the slider.
    // The single frame that follows is what brings the change to the HUD.
    hunter().object().get_component<TarvikFPSRuntime::FPHealth>()->TakeDamage(30);
    host.frame();
    EXPECT_EQ(shown(e.healthCounter), "70");
    EXPECT_NEAR(e.healthSlider->value(), 0.7f, 1e-5f);
}

TEST_F(hunter_hud, the_loot_search_names_what_it_finds_in_the_hud_s_message_box) {
    play(content::beast_mode, 0);
    auto* search = hunter().object().get_component<TarvikFPSRuntime::LootObjectSystem>();
    ASSERT_NE(search, nullptr);
    // Compares addresses, so a link that still pointed into the template's HUD would fail even
    // though both HUDs look alike.
    EXPECT_EQ(search->GetHUDManager(), &hud()) << "the hunter's own HUD, not the template's";
}

TEST_F(hunter_hud, the_damage_overlay_comes_up_at_low_health_and_goes_when_it_recovers) {
    play(content::beast_mode, 0);
    seconds(1);
    auto* overlay = hunter().object().get_component_in_children<TarvikFPSRuntime::UI::HealthDamageCamera>();
    ASSERT_NE(overlay, nullptr);
    engine::ui_image* image = overlay->GetDamageImage();
    EXPECT_FALSE(image->object().active_self());
    auto* health = hunter().object().get_component<TarvikFPSRuntime::FPHealth>();
    // Leaves health exactly at content::damage_overlay_from, which pins the threshold as
    // inclusive: with a threshold of 40, for instance, 60 damage leaves 40 and the overlay must
    // already show.
    health->TakeDamage(100 - content::damage_overlay_from);
    seconds(0.5);
    EXPECT_TRUE(image->object().active_self());
    EXPECT_GT(image->color().a, 0.1f);
    // The first band's opacity is the ceiling at this health; the small addition only absorbs
    // float rounding.
    EXPECT_LT(image->color().a, content::damage_bands.front().opacity + 1e-4f);
    // One point above the threshold, the nearest health at which the overlay must be off. A single
    // frame has to be enough, so the image may not linger in a slow fade.
    health->SetHealth(content::damage_overlay_from + 1);
    host.frame();
    EXPECT_FALSE(image->object().active_self());
}

TEST_F(hunter_hud, every_gun_has_its_crosshair_kind_or_scope_with_a_spread_for_every_reported_state) {
    play(content::beast_mode, 0);
    for (const content::gun& g : content::guns) {
        // A sidearm has no template of its own in this lookup and is sought in the rifle player's;
        // any other gun is sought in the template that bears its name.
        const std::string player = g.sidearm ? "Rifle" : std::string(g.name);
        engine::scene_object* weapon = weapon_of(player, std::string(g.name));
        ASSERT_NE(weapon, nullptr) << g.name;
        auto* crosshair = weapon->get_component<Crosshair>();
        // Checks both directions: a gun flagged with a scope must have the handler, and one
        // without the flag must not.
        EXPECT_EQ(weapon->get_component<WeaponSniperSightHandler>() != nullptr, g.scope) << g.name;
        if (auto* sight = weapon->get_component<WeaponSniperSightHandler>()) {
            ASSERT_NE(sight->GetSightCamera(), nullptr);
            EXPECT_LT(sight->GetSightCamera()->field_of_view(), 20) << "the scope magnifies";
            EXPECT_NE(sight->GetSightCamera()->target_texture(), nullptr) << "it draws into the view's texture";
            EXPECT_EQ(sight->GetSightCamera()->pixel_width(), content::scope_sight.view);
        }
        if (g.crosshair == content::crosshair_kind::none) {
            EXPECT_EQ(crosshair, nullptr) << g.name;
            // The checks below dereference the crosshair, which is null for this kind.
            continue;
        }
        ASSERT_NE(crosshair, nullptr) << g.name;
        // The preset is held through its base type, so the cast tells the kinds apart: it gives
        // null for anything but the shotgun's preset.
        const bool square = dynamic_cast<TarvikFPSRuntime::UI::ShotgunCrosshairPreset*>(
                                crosshair->crosshairPreset.get()) != nullptr;
        EXPECT_EQ(square, g.crosshair == content::crosshair_kind::square) << g.name;
        // The set drops repeats, so if one of the expected rows repeated another's state, the set
        // would come out one short of content::crosshair_row_count.
        std::set<int> states;
        for (const auto& row : crosshair->crosshairStates) states.insert(static_cast<int>(row.state));
        EXPECT_EQ(states.size(), content::crosshair_row_count) << "one row per state, none twice";
        // States are flags joined with | and looked up as whole numbers. A row for Walking alone
        // therefore does not cover Walking, Crouched and Zooming together; each combination needs
        // its own row.
        for (State s : {State::Idle, State::None, State::Walking | State::Crouched | State::Zooming,
                        State::Sprinting | State::Jumped, State::InAir | State::Crouched, State::Running | State::Zooming})
            EXPECT_TRUE(states.contains(static_cast<int>(s))) << g.name << " state " << static_cast<int>(s);
        EXPECT_NE(crosshair->hitPreset, nullptr);
        EXPECT_NE(crosshair->killPreset, nullptr);
        EXPECT_GT(crosshair->hitHideValue, 0) << "the marks end";
    }
    // The loop compares each gun with its own table entry and would also pass if no entry were
    // square; this line makes sure the shotgun's is.
    EXPECT_EQ(content::find_gun("Shotgun")->crosshair, content::crosshair_kind::square);
}

TEST_F(hunter_hud, the_grenades_sit_on_their_slot_key_and_the_hud_counts_them) {
    play(content::beast_mode, 0);
    seconds(1);
    const auto slots = hunter().GetGroupItems(TarvikFPSRuntime::GrenadeItem::GroupName);
    ASSERT_NE(slots, nullptr);
    // The sizes must match before element 0 is read below; a missing group is caught by the null
    // check above.
    ASSERT_EQ(slots->size(), content::grenades.size());
    const content::grenade_kind& frag = content::grenades.front();
    EXPECT_EQ((*slots)[0].key, frag.slot);
    EXPECT_EQ((*slots)[0].weaponItem->GetDisplayName(), frag.name);
    // Each counter is found by the display name of its grenade, so renaming a kind in the content
    // data has to carry through to the HUD object's name.
    engine::scene_object* counter = hud().hudElements.grenadeGroup->object().find_child(std::string(frag.name));
    ASSERT_NE(counter, nullptr);
    EXPECT_FALSE(hud().hudElements.grenadeTemplate->object().active_self()) << "the template shows no counter itself";
    EXPECT_EQ(counter->get_component_in_children<engine::ui_text>()->text(), std::to_string(frag.count));
    EXPECT_EQ(hunter().GetActiveWeaponItem()->GetDisplayName(), "Rifle") << "the rifle stays in hand";
}

TEST_F(hunter_hud, the_rifle_throws_a_grenade_on_its_key_and_the_pistol_strikes_on_its_own) {
    play(content::beast_mode, 0);
    seconds(1);
    auto* thrower = hunter().GetActiveWeaponTransform()->object().get_component<TarvikFPSRuntime::QuickGrenadeThrower>();
    ASSERT_NE(thrower, nullptr);
    ASSERT_NE(thrower->GetGrenadeThrowSystem(), nullptr);
    EXPECT_EQ(thrower->throwKey, content::quick_throw.key);
    std::vector<std::string> lines;
    // Registered before the key goes down, so that the throw's line is the first one caught.
    TarvikFPSRuntime::GrenadeReport::AddObserver([&](std::string_view l) { lines.emplace_back(l); });
    // Press and release both happen before the next frame, so the test also relies on a quick tap
    // still being noticed when that frame runs.
    engine::input_state::current().press(content::quick_throw.key);
    engine::input_state::current().release(content::quick_throw.key);
    // The throw is reported after its delay; the extra 0.2 s leaves room for whole frames.
    seconds(content::quick_throw.delay + 0.2);
    ASSERT_FALSE(lines.empty());
    // The number in the report is what remains after the throw: with a count of 3 the line would
    // end in 2.
    EXPECT_EQ(lines.front(), "throw Frag " + std::to_string(content::grenades.front().count - 1));
    // Gives the HUD a frame after the report, so the counter is compared once it can have caught
    // up.
    host.frame();
    engine::scene_object* counter = hud().hudElements.grenadeGroup->object().find_child("Frag");
    EXPECT_EQ(counter->get_component_in_children<engine::ui_text>()->text(),
              std::to_string(content::grenades.front().count - 1));

    // This is the template's pistol, so its key and damage settings are read but no strike is
    // carried out.
    engine::scene_object* pistol = weapon_of("Rifle", "Pistol");
    auto* strike = pistol->get_component<TarvikFPSRuntime::QuickMeleeAttacker>();
    ASSERT_NE(strike, nullptr);
    EXPECT_EQ(strike->attackKey, content::quick_melee.key);
    EXPECT_EQ(strike->damage, content::quick_melee.damage);
    EXPECT_EQ(pistol->get_component<TarvikFPSRuntime::QuickGrenadeThrower>(), nullptr);
}

} // namespace
