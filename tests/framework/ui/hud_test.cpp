// The HUD: health as a number or a percentage, the shown weapon's name, picture, counts and fire mode, the empty
// weapon after a hide or a drop, the message box, the grenade counters, and its report lines.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/core/framework_fixture.h"
#include "framework/ui/hud_report.h"
#include "hud_rig.h"

namespace framework_tests {
namespace {

using TarvikFPSRuntime::UI::HUDManager;
using Lines = std::vector<std::string>;

// Gives every test a fully wired HUD, with no frame run yet. Tests of the manager step frames;
// tests of the elements call them directly, so no update from the manager overwrites what they
// check.
class HudTest : public FrameworkFixture {
protected:
    std::string Text(const engine::handle<engine::ui_text>& label) const { return label->text(); }
    // Frames must follow the key, because the rig's press only marks the input; two of them let
    // the switch and the HUD's update finish before a label is read.
    void Switch(engine::key_code key) {
        rig.Key(key);
        Frames(2);
    }
    // Recording begins with this call, so it has to come before the first change a test wants to
    // see. Each line is copied into a string because a view need not stay valid after the
    // callback.
    void Observe() {
        TarvikFPSRuntime::UI::HUDReport::AddObserver([this](std::string_view l) { reported.emplace_back(l); });
    }

    // The world comes from the base class, which is constructed before this member.
    HudRig rig{w};
    Lines reported;
};

struct HealthCase {
    const char* name;
    HUDManager::HealthDisplayMode mode;
    int health;
    const char* shown;
    // The maximum defaults to the rig's 150; only the zero-maximum case replaces it.
    int most = 150;
};

class HudHealthTest : public HudTest, public ::testing::WithParamInterface<HealthCase> {};

// The health is set while the maximum is still 150, and the maximum changes afterwards. In the
// last case 40 is therefore given first and the maximum then drops to 0, which must show "0"
// without a division.
TEST_P(HudHealthTest, health_shows_as_a_number_or_a_percentage_of_the_maximum_and_the_slider_its_share) {
    rig.hud->healthValue = GetParam().mode;
    rig.health->SetHealth(GetParam().health);
    rig.health->SetMaxHealth(GetParam().most);
    Frames(2);
    EXPECT_EQ(Text(rig.E().healthCounter), GetParam().shown);
    // The slider takes the exact share in either mode: 37 of 150 is about 0.2467, not the rounded
    // 0.25 of the label.
    EXPECT_FLOAT_EQ(rig.E().healthSlider->value(),
                    GetParam().most > 0 ? static_cast<float>(GetParam().health) / static_cast<float>(GetParam().most)
                                        : 0.0f);
}

// 37 of 150 is 24.67 percent, which shows as 25; cutting off the fraction would show 24. The
// lambda turns each case's name into the test's name, so names must be unique and use only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Modes, HudHealthTest,
    ::testing::Values(HealthCase{"value", HUDManager::HealthDisplayMode::Value, 37, "37"},
                      HealthCase{"percent_rounds_to_nearest", HUDManager::HealthDisplayMode::Persent, 37, "25"},
                      HealthCase{"percent_of_full", HUDManager::HealthDisplayMode::Persent, 150, "100"},
                      HealthCase{"percent_of_none", HUDManager::HealthDisplayMode::Persent, 0, "0"},
                      HealthCase{"percent_of_a_zero_maximum", HUDManager::HealthDisplayMode::Persent, 40, "0", 0}),
    [](const auto& c) { return std::string(c.param.name); });

TEST_F(HudTest, a_switch_shows_the_weapon_and_a_hide_clears_it_to_the_empty_weapon) {
    Frames(1);
    Switch(engine::key_code::digit1);
    EXPECT_EQ(Text(rig.E().weaponName), "Rifle");
    EXPECT_TRUE(rig.E().weaponImage->object().active_self());
    EXPECT_EQ(rig.E().weaponImage->sprite(), rig.rifleSprite);
    EXPECT_EQ(Text(rig.E().bulletCounter), "30");
    EXPECT_EQ(Text(rig.E().clipCounter), "90");
    EXPECT_EQ(Text(rig.E().fireMode), "Single");

    // Writes to the magazine directly, with no shot or event, so only a read on each frame can
    // bring 29 to the label.
    rig.rifleObject->get_component<TarvikFPSRuntime::WeaponDefaultReloadSystem>()->ammoCount = 29;
    Frames(1);
    EXPECT_EQ(Text(rig.E().bulletCounter), "29") << "counts follow the magazine every frame";

    rig.inventory->HideWeapon();
    Frames(2);
    EXPECT_EQ(Text(rig.E().weaponName), "Empty");
    EXPECT_FALSE(rig.E().weaponImage->object().active_self());
    EXPECT_EQ(Text(rig.E().bulletCounter), "0");
    EXPECT_EQ(Text(rig.E().clipCounter), "0");
    EXPECT_EQ(Text(rig.E().fireMode), "None");
    // Changes the hidden rifle's magazine. A HUD still holding on to it would show 12.
    rig.rifleObject->get_component<TarvikFPSRuntime::WeaponDefaultReloadSystem>()->ammoCount = 12;
    Frames(1);
    EXPECT_EQ(Text(rig.E().bulletCounter), "0") << "the hidden weapon is no longer read";
}

// A drop must clear the HUD just as a hide does, and the Rifle's slot must still work afterwards
// with its own reserve of 90.
TEST_F(HudTest, a_drop_clears_the_weapon_and_the_next_switch_shows_the_new_one) {
    Frames(1);
    Switch(engine::key_code::digit2);
    EXPECT_EQ(Text(rig.E().weaponName), "Pistol");
    EXPECT_EQ(Text(rig.E().clipCounter), "40");
    rig.inventory->Drop();
    Frames(2);
    EXPECT_EQ(Text(rig.E().weaponName), "Empty");
    EXPECT_EQ(Text(rig.E().clipCounter), "0");
    EXPECT_EQ(Text(rig.E().fireMode), "None");
    Switch(engine::key_code::digit1);
    EXPECT_EQ(Text(rig.E().weaponName), "Rifle");
    EXPECT_EQ(Text(rig.E().clipCounter), "90");
}

// An empty string and a missing name are different inputs: the first leaves the label alone, the
// second replaces it with a numbered placeholder. The picture follows the sprite in either case.
TEST_F(HudTest, an_empty_name_keeps_the_label_and_a_missing_one_writes_an_unnamed_weapon) {
    auto& e = rig.E();
    e.UpdateWeaponElements("Shotgun", nullptr);
    EXPECT_EQ(Text(e.weaponName), "Shotgun");
    EXPECT_FALSE(e.weaponImage->object().active_self()) << "no sprite: the picture is off";
    e.UpdateWeaponElements("", rig.pistolSprite);
    EXPECT_EQ(Text(e.weaponName), "Shotgun");
    EXPECT_TRUE(e.weaponImage->object().active_self());
    EXPECT_EQ(e.weaponImage->sprite(), rig.pistolSprite);
    // The number may differ from call to call, so the range of 0 to 98 is checked over 50 calls.
    for (int i = 0; i < 50; ++i) {
        e.UpdateWeaponElements(std::nullopt, nullptr);
        const std::string shown = Text(e.weaponName);
        ASSERT_EQ(shown.rfind("UnNamed Weapon: ", 0), 0u) << shown;
        // The prefix is 16 characters long, so the number starts at index 16.
        const int number = std::stoi(shown.substr(16));
        EXPECT_GE(number, 0);
        EXPECT_LE(number, 98);
    }
}

TEST_F(HudTest, the_message_box_shows_its_image_only_with_a_sprite_and_hiding_empties_it) {
    auto& e = rig.E();
    e.DisplayMessage("Press F to loot", rig.fragSprite);
    EXPECT_TRUE(e.messageRect->object().active_self());
    EXPECT_EQ(Text(e.messageTextField), "Press F to loot");
    EXPECT_TRUE(e.messageImage->object().active_self());
    EXPECT_EQ(e.messageImage->sprite(), rig.fragSprite);
    // Replaces an open message without hiding it first. The earlier sprite must not stay visible
    // beside a text that has none.
    e.DisplayMessage("Respawn after [3.00]", nullptr);
    EXPECT_EQ(Text(e.messageTextField), "Respawn after [3.00]");
    EXPECT_FALSE(e.messageImage->object().active_self());
    e.HideMessage();
    EXPECT_FALSE(e.messageRect->object().active_self());
    EXPECT_EQ(Text(e.messageTextField), "");
    EXPECT_EQ(e.messageImage->sprite(), nullptr);
}

// The two sections switch independently of each other and of the root. active_self reads an
// object's own switch, so hiding one never shows up as a change in another.
TEST_F(HudTest, the_hud_and_its_sections_switch_on_and_off) {
    auto& e = rig.E();
    e.HideHealthElements();
    e.HideWeaponElements();
    EXPECT_FALSE(e.healthRect->object().active_self());
    EXPECT_FALSE(e.weaponRect->object().active_self());
    EXPECT_TRUE(e.rootHUDRect->object().active_self());
    e.DisplayHealthElements();
    EXPECT_TRUE(e.healthRect->object().active_self());
    EXPECT_FALSE(e.weaponRect->object().active_self());
    e.DisplayWeaponElements();
    EXPECT_TRUE(e.weaponRect->object().active_self());
    e.Enabled(false);
    EXPECT_FALSE(e.rootHUDRect->object().active_self());
    e.Enabled(true);
    EXPECT_TRUE(e.rootHUDRect->object().active_self());
}

// Only weaponName is set, so each call meets at least one empty handle. Nothing may be
// dereferenced unchecked, and "Bow" must still reach the label although the weapon image is
// missing.
TEST_F(HudTest, missing_widgets_are_skipped_one_by_one) {
    TarvikFPSRuntime::UI::HUDElements bare;
    bare.weaponName = rig.E().weaponName;
    bare.UpdateHealthElements(5, 5, 10);
    bare.UpdateWeaponElements("Bow", rig.rifleSprite);
    bare.UpdateAmmoElements(1, 2);
    bare.UpdateFireMode("Free");
    bare.DisplayMessage("hello", rig.fragSprite);
    bare.HideMessage();
    bare.Enabled(false);
    // Callers must expect null here: without a template there is no label to return.
    EXPECT_EQ(bare.CreateGrenadeElement("Frag", 1, nullptr), nullptr);
    EXPECT_EQ(Text(rig.E().weaponName), "Bow");
}

TEST_F(HudTest, one_counter_per_grenade_weapon_under_the_group_following_its_magazine) {
    Frames(1);
    engine::scene_object& group = rig.E().grenadeGroup->object();
    ASSERT_EQ(group.child_count(), 3u) << "the template and two copies";
    engine::scene_object* fragCounter = group.find_child("Frag");
    engine::scene_object* smokeCounter = group.find_child("Smoke");
    ASSERT_NE(fragCounter, nullptr);
    ASSERT_NE(smokeCounter, nullptr);
    EXPECT_TRUE(fragCounter->active_self());
    EXPECT_EQ(fragCounter->get_component_in_children<engine::ui_text>()->text(), "3");
    EXPECT_EQ(fragCounter->get_component_in_children<engine::ui_image>()->sprite(), rig.fragSprite);
    EXPECT_EQ(smokeCounter->get_component_in_children<engine::ui_text>()->text(), "1");
    EXPECT_FALSE(rig.E().grenadeTemplate->object().active_self()) << "the template stays as it was";
    ASSERT_EQ(rig.hud->GetGrenadeUIProperties().size(), 2u);

    // Frag is switched off, yet its magazine can still be used, and the counter follows it from 3
    // to 2.
    rig.frag->GetWeaponAmmoSystem()->AmmoSubtraction();
    Frames(1);
    EXPECT_EQ(fragCounter->get_component_in_children<engine::ui_text>()->text(), "2");
    EXPECT_FALSE(rig.frag->object().active_self()) << "a grenade weapon woken for its counter goes back off";
}

// Both extra rigs share the world with the fixture's own and are changed before the first frame,
// when the counters would be made. The one child left in the group is the template.
TEST_F(HudTest, without_a_group_name_or_player_no_counters_and_no_writes) {
    HudRig other(w);
    other.hud->grenadeGroupName.clear();
    HudRig idle(w);
    idle.hud->player = nullptr;
    idle.health->SetHealth(20);
    Frames(2);
    EXPECT_EQ(other.E().grenadeGroup->object().child_count(), 1u);
    EXPECT_EQ(Text(idle.E().healthCounter), "") << "a HUD without a player does nothing";
}

// Walks through changes and repeats in turn; a line is due only when a shown text changes or the
// message box opens or closes. The last calls go straight to the elements with no frame after
// them, so the manager does not write its 30/60 back.
TEST_F(HudTest, a_report_line_for_each_text_that_changes_and_none_for_what_stays) {
    Observe();
    rig.health->SetHealth(80);
    Frames(1);
    Switch(engine::key_code::digit1);
    // Five frames with nothing changed must add no line, even though the counts are read on every
    // one.
    Frames(5);
    rig.frag->GetWeaponAmmoSystem()->AmmoSubtraction();
    Frames(3);
    rig.rifleObject->get_component<TarvikFPSRuntime::WeaponDefaultReloadSystem>()->clipCount = 60;
    Frames(1);
    // An empty name keeps "Rifle" on the label, so no weapon line is due.
    rig.E().UpdateWeaponElements("", nullptr);
    rig.E().DisplayMessage("Ammo", nullptr);
    rig.E().DisplayMessage("Ammo", nullptr);
    rig.E().HideMessage();
    rig.E().HideMessage();
    rig.E().DisplayMessage("Ammo", nullptr);
    rig.E().messageRect->object().set_active(false); // closed by someone else, its text kept
    // The text is the same as before, but the box was off, so showing it again counts as a change.
    // This gives the second of the two adjacent "message Ammo" lines.
    rig.E().DisplayMessage("Ammo", nullptr);
    rig.E().UpdateAmmoElements(std::string_view("30"), std::string_view("45"));
    rig.E().UpdateAmmoElements(std::string_view("30"), std::string_view("45"));
    // The whole list is compared in order, so an extra, missing or misplaced line fails. The
    // repeated message, the second hide and the repeated 30/45 each add nothing.
    EXPECT_EQ(reported, (Lines{"health 80", "weapon Rifle", "ammo 30/90", "fire mode Single", "grenade Frag 2",
                               "ammo 30/60", "message Ammo", "message off", "message Ammo", "message Ammo",
                               "ammo 30/45"}));
}

} // namespace
} // namespace framework_tests
