// Dropping and looting: drop objects thrown into the world, and loot objects (ammunition, health kits, weapons)
// that loot themselves while the player looks at them.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_text.h"
#include "framework/characters/health/character_health.h"
#include "framework/core/framework_fixture.h"
#include "framework/core/values/drop_object.h"
#include "framework/ui/hud_manager.h"
#include "framework/weapons/ammo/weapon_default_reload_system.h"
#include "framework/weapons/inventory/drop_report.h"
#include "framework/weapons/inventory/fp_inventory.h"
#include "framework/weapons/inventory/weapon_identifier.h"
#include "framework/weapons/loot/loot_ammo.h"
#include "framework/weapons/loot/loot_health_kit.h"
#include "framework/weapons/loot/loot_object_motion.h"
#include "framework/weapons/loot/loot_object_system.h"
#include "framework/weapons/loot/loot_report.h"
#include "framework/weapons/loot/loot_weapon.h"
#include "services/touch_controls.h"

namespace framework_tests {
namespace {

using TarvikFPSRuntime::CharacterHealth;
using TarvikFPSRuntime::DropObject;
using TarvikFPSRuntime::FPInventory;
using TarvikFPSRuntime::InventoryGroup;
using TarvikFPSRuntime::LootAmmo;
using TarvikFPSRuntime::LootHealthKit;
using TarvikFPSRuntime::LootObject;
using TarvikFPSRuntime::LootObjectBase;
using TarvikFPSRuntime::LootObjectSystem;
using TarvikFPSRuntime::LootWeapon;
using TarvikFPSRuntime::WeaponItem;
using Item = std::shared_ptr<WeaponItem>;
using engine::key_code;
using engine::vec3;

Item MakeItem(std::string name, std::string group) {
    auto item = std::make_shared<WeaponItem>();
    item->SetDisplayName(std::move(name));
    item->SetGroup(std::move(group));
    return item;
}

// ---- drop objects ----------------------------------------------------------------------------------------------

class DropObjectTest : public FrameworkFixture {
protected:
    // A 2 kg crate template with an audio source.
    engine::scene_object& Crate() {
        // A template serves as the pattern for thrown copies. The mass of 2 matters below: it
        // halves the speed an impulse gives.
        engine::scene_object& crate = w.create_template("Crate");
        crate.add_component<engine::box_collider>(vec3{0.5f, 0.5f, 0.5f});
        crate.add_component<engine::rigid_body>().set_mass(2);
        crate.add_component<engine::audio_source>();
        return crate;
    }
};

TEST_F(DropObjectTest, equal_drop_objects_hash_alike_and_only_the_template_makes_them_equal) {
    engine::scene_object& crate = Crate();
    engine::scene_object& log = w.create_template("Log");
    // The two differ in force, sound, distance and rotation and share just the template, so
    // equality and hash may depend on nothing else.
    const DropObject light(&crate, 5, nullptr, 1, {0, 45, 0});
    const DropObject heavy(&crate, 40, std::make_shared<engine::audio_clip>("thud", 1), 3, {});
    EXPECT_EQ(light, heavy);
    EXPECT_EQ(light.GetHashCode(), heavy.GetHashCode());
    EXPECT_FALSE(light == DropObject(&log));
    EXPECT_FALSE(light.IsEmpty());
    EXPECT_TRUE(DropObject(nullptr, 40, nullptr, 3, {1, 2, 3}).IsEmpty()) << "no template: equal to none";
    // Three values go in and two stay: light and heavy fall together as equal keys.
    const std::unordered_set<DropObject> set{light, heavy, DropObject(&log)};
    EXPECT_EQ(set.size(), 2u);
    // These defaults, force 25 and distance 2, are what the throws of the inventory tests further
    // down rest on.
    EXPECT_EQ(DropObject::none.GetForce(), 25);
    EXPECT_EQ(DropObject::none.GetDistance(), 2);
    EXPECT_EQ(DropObject(&crate).GetForce(), 25);
}

TEST_F(DropObjectTest, a_throw_makes_the_object_ahead_pushed_and_spun_along_the_direction_with_its_sound) {
    engine::scene_object& crate = Crate();
    const auto thud = std::make_shared<engine::audio_clip>("thud", 0.4f);
    const DropObject drop(&crate, 25, thud, 2, {0, 90, 0});
    // Starting at (1, 1, 0), 2 units along x give (3, 1, 0). The rotation is that of the drop
    // object and does not follow the direction of the throw.
    engine::scene_object* thrown = drop.InstantiateAndThrow({1, 1, 0}, {1, 0, 0});
    ASSERT_NE(thrown, nullptr);
    EXPECT_EQ(thrown->transform().position(), (vec3{3, 1, 0})) << "distance 2 along the direction";
    EXPECT_EQ(thrown->transform().rotation(), engine::quat::euler(0, 90, 0));
    EXPECT_EQ(thrown->get_component<engine::audio_source>()->one_shot_count(), 1);
    auto* body = thrown->get_component<engine::rigid_body>();
    // The impulse shows in the velocity once physics has stepped, so a frame must pass first: 25 /
    // 2 kg = 12.5 along x.
    Frames(1);
    EXPECT_NEAR(body->velocity().x, 12.5f, 0.5f) << "an impulse of 25 on 2 kg";
    EXPECT_GT(body->angular_velocity().x, 1) << "and the same torque about the direction";
    EXPECT_NEAR(body->angular_velocity().y, 0, 1e-3f);

    const DropObject silent(&crate);
    // The copy has an audio source, but without a clip nothing is played on it.
    EXPECT_EQ(silent.InstantiateAndThrow({}, {0, 0, 1})->get_component<engine::audio_source>()->one_shot_count(), 0);
    // Null is a regular answer here, so a caller has to check the result before using it.
    EXPECT_EQ(DropObject::none.InstantiateAndThrow({}, {0, 0, 1}), nullptr) << "nothing without a template";
}

// ---- the inventory throws its drop objects -----------------------------------------------------------------------

class InventoryDropTest : public FrameworkFixture {
protected:
    // The guns carry no animation component, so a switch needs no take-in or take-out time and a
    // frame or two is enough. Only the rifle gets a drop object; shotgun and sniper keep the empty
    // one.
    FPInventory& Player() {
        engine::scene_object& crate = w.create_template("RifleDrop");
        crate.add_component<engine::box_collider>(vec3{1, 0.2f, 0.2f});
        crate.add_component<engine::rigid_body>();
        rifle->SetDropObject(DropObject(&crate));
        player = &w.create_object("Player");
        player->set_active(false);
        // The player is moved to x = 5 and the container raised to 1.5 so that a throw from the
        // world's origin or from the player's feet would show up as a wrong position.
        player->transform().set_position({5, 0, 0});
        engine::scene_object& container = w.create_object("Weapons", player);
        container.transform().set_local_position({0, 1.5f, 0});
        for (const Item& item : {rifle, shotgun, sniper}) {
            engine::scene_object& gun = w.create_object(item->GetDisplayName(), &container);
            gun.add_component<TarvikFPSRuntime::WeaponIdentifier>().item = item;
            gun.set_active(false);
        }
        auto& inv = player->add_component<FPInventory>();
        inv.weaponsContainer = &container.transform();
        inv.groups = {InventoryGroup("Rifles", std::make_shared<InventoryGroup::Slots>(InventoryGroup::Slots{
                                                   {key_code::digit1, rifle}, {key_code::digit2, shotgun}}))};
        player->set_active(true);
        return inv;
    }
    // Counts every rigid body in the world, which equals the number of thrown objects because
    // neither the player nor the guns have one and the template is not found by the search. Giving
    // a gun a rigid body would break these counts.
    int Thrown() const { return static_cast<int>(w.find_objects_of_type<engine::rigid_body>().size()); }

    Item rifle = MakeItem("Rifle", "Rifles");
    Item shotgun = MakeItem("Shotgun", "Rifles");
    Item sniper = MakeItem("Sniper", "Rifles"); // an object under the container, in no slot
    engine::scene_object* player = nullptr;
};

TEST_F(InventoryDropTest,
       a_dropped_weapon_is_thrown_two_metres_ahead_of_the_container_and_one_without_drop_object_is_not) {
    FPInventory& inv = Player();
    inv.ActivateWeapon(rifle);
    Frames(2);
    inv.Drop();
    // No frame has passed since Drop(), so the object is thrown within the call. The position is
    // read before the next frame moves it.
    ASSERT_EQ(Thrown(), 1);
    engine::rigid_body* thrown = w.find_object_of_type<engine::rigid_body>();
    EXPECT_EQ(thrown->transform().position(), (vec3{5, 1.5f, 2})) << "the container's position, 2 along its forward";
    Frames(1);
    // The z axis alone is compared, since gravity acts on y. The body keeps its default mass, so
    // 25 / 1 = 25.
    EXPECT_NEAR(thrown->velocity().z, 25, 0.5f) << "an impulse of 25 on 1 kg";
    EXPECT_FALSE(inv.ContainsWeapon(rifle));

    inv.ActivateWeapon(shotgun);
    Frames(2);
    inv.Drop();
    Frames(1);
    // The count stays at 1, the rifle's object from before. Emptying the slot does not depend on
    // anything being thrown.
    EXPECT_EQ(Thrown(), 1) << "the shotgun has the empty drop object";
    EXPECT_FALSE(inv.ContainsWeapon(shotgun)) << "yet it is gone from its slot";
}

TEST_F(InventoryDropTest, a_replaced_weapon_is_thrown_once_put_away_and_its_successor_comes_up) {
    FPInventory& inv = Player();
    inv.ActivateWeapon(rifle);
    Frames(2);
    // Unlike Drop(), a replace throws the old weapon when it has been put away, hence the frame
    // before the count.
    EXPECT_TRUE(inv.Replace(sniper));
    Frames(1);
    ASSERT_EQ(Thrown(), 1) << "the rifle's drop object";
    EXPECT_EQ(w.find_object_of_type<engine::rigid_body>()->object().name(), "RifleDrop");
    EXPECT_EQ(inv.GetActiveWeaponItem(), sniper);
    EXPECT_TRUE(w.find("Sniper") != nullptr);
    // The rifle can come back although its drop object was thrown: that is a separate object, and
    // the weapon object itself stays under the container.
    EXPECT_TRUE(inv.Replace(rifle));
    Frames(1);
    EXPECT_EQ(Thrown(), 1) << "the sniper has the empty drop object";
}

// ---- loot objects ------------------------------------------------------------------------------------------------

class LootTest : public FrameworkFixture {
protected:
    // The player at the origin looking along +z from its eyes at 1.6 m: health 30 of 100, the rifle drawn with 10 of
    // 90 rounds in reserve, a free slot for the shotgun, searching every 0.1 s up to 3 m.
    void SetUp() override {
        player = &w.create_object("Player");
        // The player stays inactive until the inventory and the search are fully set, then the
        // start key draws the rifle without any input from a test.
        player->set_active(false);
        health = &player->add_component<CharacterHealth>();
        health->health = 30;
        engine::scene_object& container = w.create_object("Weapons", player);
        engine::scene_object& spare = w.create_object("Shotgun", &container);
        spare.add_component<TarvikFPSRuntime::WeaponIdentifier>().item = shotgun;
        spare.set_active(false);
        engine::scene_object& gun = w.create_object("Rifle", &container);
        gun.add_component<TarvikFPSRuntime::WeaponIdentifier>().item = rifle;
        reserve = &gun.add_component<TarvikFPSRuntime::WeaponDefaultReloadSystem>();
        // ammoCount is what is loaded and clipCount the reserve, counted in rounds and not in
        // magazines: a box of 30 takes it from 10 to 40. At maxClipCount, 90, the weapon takes no
        // more.
        reserve->maxAmmoCount = 30;
        reserve->ammoCount = 30;
        reserve->maxClipCount = 90;
        reserve->clipCount = 10;
        gun.set_active(false);
        inventory = &player->add_component<FPInventory>();
        inventory->weaponsContainer = &container.transform();
        inventory->groups = {InventoryGroup("Rifles", std::make_shared<InventoryGroup::Slots>(InventoryGroup::Slots{
                                                          {key_code::digit1, rifle}, {key_code::digit2, nullptr}}))};
        inventory->startWeaponKey = key_code::digit1;
        eyes = &w.create_object("Eyes", player);
        // The same height as Place() gives its objects, so a level line of sight meets them.
        eyes->transform().set_local_position({0, 1.6f, 0});
        search = &player->add_component<LootObjectSystem>();
        search->searchPoint = &eyes->transform();
        search->searchDistance = 3;
        // One search each 0.1 s is the reason for the waits in these tests: 0.15 s is enough for a
        // search to find a new object, 0.3 s leaves time for several.
        search->searchRate = 0.1f;
        // The list keeps plain pointers to objects that may be destroyed after looting; later they
        // may be counted or compared but not followed.
        search->AddOnLootObjectFindCallback([this](LootObjectBase* loot) { finds.push_back(&loot->object()); });
        search->AddOnLootObjectLostCallback([this] { ++losses; });
        player->set_active(true);
    }
    // A loot object standing in the line of sight at `z` (or off it at x = 5), its mesh a child.
    template <class Loot>
    Loot& Place(const char* name, float z, float x = 0) {
        // The object is built inactive and switched on when its collider, audio source and mesh
        // are there. Tests set points, items and modes after this returns; that is in time because
        // no frame has run yet.
        engine::scene_object& o = w.create_object(name);
        o.set_active(false);
        o.transform().set_position({x, 1.6f, z});
        o.add_component<engine::box_collider>(vec3{0.4f, 0.4f, 0.4f});
        o.add_component<engine::audio_source>();
        // The mesh is a child so that it can go off at once when looted, while the object itself
        // stays to play its sound.
        engine::scene_object& mesh = w.create_object("Mesh", &o);
        auto& loot = o.add_component<Loot>();
        loot.objectMesh = &mesh;
        o.set_active(true);
        return loot;
    }
    // The line of sight runs along (x, 0, 1), so at z = 2 it is 2x to the side: Look(0.5f) meets
    // an object at x = 1, and Look(1) passes at x = 2, clear of one at x = 0.
    void Look(float x) { eyes->transform().set_local_rotation(engine::quat::look_rotation({x, 0, 1})); }
    bool Alive(const char* name) const { return w.find(name, true) != nullptr; }

    Item rifle = MakeItem("Rifle", "Rifles");
    Item shotgun = MakeItem("Shotgun", "Rifles"); // an object under the container; its slot is empty
    engine::scene_object* player = nullptr;
    engine::scene_object* eyes = nullptr;
    CharacterHealth* health = nullptr;
    TarvikFPSRuntime::WeaponReloadSystem* reserve = nullptr;
    FPInventory* inventory = nullptr;
    LootObjectSystem* search = nullptr;
    std::vector<engine::scene_object*> finds;
    int losses = 0;
};

TEST_F(LootTest, a_health_kit_heals_by_its_points_clamped_and_is_full_for_a_healthy_player) {
    auto& kit = Place<LootHealthKit>("Kit", 2);
    kit.healthPoint = 100;
    Seconds(0.15);
    EXPECT_EQ(health->GetHealth(), 100) << "30 + 100, clamped to the maximum";
    ASSERT_EQ(finds.size(), 1u);
    Frames(2);
    EXPECT_FALSE(Alive("Kit")) << "without a sound it goes a frame after the loot";

    // At full health the kit is found but has nothing to give, so it answers FULL, does not start
    // looting and stays.
    auto& second = Place<LootHealthKit>("Second", 2);
    Seconds(0.5);
    EXPECT_TRUE(Alive("Second"));
    EXPECT_EQ(second.GetLootMessage(), "FULL");
    EXPECT_FALSE(second.IsLooting());
    // Health falls to 90, yet the kit in view stays FULL. Looking away and back makes the search
    // engage it again, and then the need is judged anew.
    health->TakeDamage(10);
    Seconds(0.5);
    EXPECT_TRUE(Alive("Second")) << "availability is asked when sight begins";
    Look(1);
    Seconds(0.3);
    Look(0);
    Seconds(0.3);
    EXPECT_EQ(health->GetHealth(), 100) << "engaged again, it heals";
}

TEST_F(LootTest, a_kit_that_maximazes_fills_the_health_whatever_its_points) {
    auto& kit = Place<LootHealthKit>("Kit", 2);
    // Five points alone would give 35, so reaching 100 shows that the flag overrides the points.
    kit.healthPoint = 5;
    kit.maximaze = true;
    Seconds(0.15);
    EXPECT_EQ(health->GetHealth(), 100);
}

TEST_F(LootTest, ammunition_fills_the_reserve_of_a_carried_weapon_even_dropped_and_none_for_an_unknown_one) {
    auto& box = Place<LootAmmo>("Box", 2);
    box.weaponItem = rifle;
    box.ammoCount = 30;
    Seconds(0.15);
    EXPECT_EQ(reserve->clipCount, 40);

    auto& other = Place<LootAmmo>("Other", 2);
    // A newly made item matches no identifier under the container, so there is no reserve to fill.
    other.weaponItem = MakeItem("Pistol", "Pistols");
    other.ammoCount = 30;
    Seconds(0.5);
    EXPECT_TRUE(Alive("Other"));
    EXPECT_EQ(other.GetLootMessage(), "FULL") << "no weapon object for that item";
    // An object that answered FULL stays in the line of sight, so it has to be removed before the
    // next one can be seen at the same spot.
    w.destroy(other.object());

    Frames(2);
    // Dropping empties the slot and switches the rifle's object off, but the object stays under
    // the container. Ammunition looks for the weapon object and not the slot, so the reserve still
    // goes from 40 to 70.
    inventory->Drop();
    Frames(2);
    ASSERT_FALSE(inventory->ContainsWeapon(rifle));
    auto& again = Place<LootAmmo>("Again", 2);
    again.weaponItem = rifle;
    again.ammoCount = 30;
    Seconds(0.5);
    EXPECT_EQ(reserve->clipCount, 70) << "the switched-off weapon object keeps its store";
    reserve->clipCount = 90;
    auto& full = Place<LootAmmo>("Full", 2);
    full.weaponItem = rifle;
    Seconds(0.5);
    EXPECT_TRUE(Alive("Full"));
    EXPECT_EQ(full.GetLootMessage(), "FULL");
}

TEST_F(LootTest, a_weapon_is_added_and_brought_up_but_one_already_held_is_full_unless_identical_ones_are_allowed) {
    auto& held = Place<LootWeapon>("HeldRifle", 2);
    // The rifle is in the inventory already and identical weapons are not allowed by default, so
    // the loot is refused even though a slot is free.
    held.weaponItem = rifle;
    Seconds(0.5);
    EXPECT_TRUE(Alive("HeldRifle"));
    EXPECT_EQ(held.GetLootMessage(), "FULL");
    w.destroy(held.object());

    auto& spare = Place<LootWeapon>("SpareShotgun", 2);
    spare.weaponItem = shotgun;
    Seconds(0.15);
    EXPECT_TRUE(inventory->ContainsWeapon(shotgun)) << "into the empty slot";
    EXPECT_EQ(inventory->GetActiveWeaponItem(), shotgun) << "and brought up";

    inventory->AllowIdenticalWeapons(true);
    // Frees the digit2 slot for the second rifle but does not put the shotgun away: it stays drawn
    // without a slot, which the checks below rely on.
    inventory->Remove(shotgun);
    int switches = 0;
    inventory->AddOnSwitchCallback([&](engine::transform*) { ++switches; });
    auto& twin = Place<LootWeapon>("TwinRifle", 2);
    twin.weaponItem = rifle;
    // Without this the new weapon would be brought up on looting, as the shotgun was above.
    twin.autoActivate = false;
    Seconds(0.5);
    EXPECT_FALSE(Alive("TwinRifle"));
    EXPECT_EQ(inventory->WeaponCount(), 2) << "a second rifle";
    EXPECT_NE(w.find("Shotgun"), nullptr) << "not brought up: the shotgun stays drawn";
    EXPECT_EQ(switches, 0) << "no switch without autoActivate";
}

TEST_F(LootTest, looking_from_one_loot_to_another_releases_the_first_without_a_new_find_and_looking_away_loses_it) {
    auto& near = Place<LootHealthKit>("Near", 2, -1);
    auto& far = Place<LootHealthKit>("Far", 2, 1);
    // At full health both kits answer FULL and stay in place, so sight can move between them; a
    // kit that heals would vanish on first sight.
    health->health = 100;
    Look(-0.5f);
    Seconds(0.3);
    EXPECT_TRUE(near.IsBecomeVisible());
    EXPECT_EQ(finds, std::vector<engine::scene_object*>{&near.object()});
    // The view jumps from one kit to the other between two searches, so no search sees empty
    // space. The first is released and the second engaged, but neither a loss nor a new find is
    // reported.
    Look(0.5f);
    Seconds(0.3);
    EXPECT_FALSE(near.IsBecomeVisible());
    EXPECT_TRUE(far.IsBecomeVisible());
    EXPECT_EQ(finds.size(), 1u) << "no find between two loot objects";
    EXPECT_EQ(losses, 0);
    // Straight ahead the line passes between the kits at x = -1 and x = 1, which is the first real
    // loss of sight.
    Look(0);
    Seconds(0.3);
    EXPECT_FALSE(far.IsBecomeVisible());
    EXPECT_EQ(losses, 1);
    Look(0.5f);
    Seconds(0.3);
    EXPECT_EQ(finds.size(), 2u) << "seen again, found again";
}

TEST_F(LootTest, the_hud_message_box_shows_the_found_loots_message_and_hides_when_sight_is_lost) {
    engine::scene_object& box = w.create_object("MessageBox");
    auto& rect = box.add_component<engine::rect_transform>();
    auto& text = w.create_object("MessageText", &box).add_component<engine::ui_text>();
    box.set_active(false);
    auto& hud = w.create_object("HUD").add_component<TarvikFPSRuntime::UI::HUDManager>();
    hud.GetElements().SetMessageRect(&rect);
    hud.GetElements().SetMessageTextField(&text);
    search->hudManager = &hud;
    // Full health makes the kit answer FULL first. The change to 50 further down is made while
    // looking away, because the message is fetched when the loot is found and not refreshed while
    // it stays in view.
    health->health = 100;
    Place<LootHealthKit>("Kit", 2).lootMode = LootObject::LootMode::Button;
    Seconds(0.15);
    EXPECT_TRUE(box.active_self());
    EXPECT_EQ(text.text(), "FULL");
    Look(1);
    Seconds(0.15);
    EXPECT_FALSE(box.active_self());
    EXPECT_EQ(text.text(), "");
    health->health = 50;
    Look(0);
    Seconds(0.15);
    EXPECT_EQ(text.text(), "HOLD [F] TO LOOT") << "asked when found";
    services::touch_controls::current().press("Loot Weapon");
    // Long enough for the loot and for the next search after it, which no longer sees the kit and
    // so clears the box.
    Seconds(0.25);
    EXPECT_EQ(health->GetHealth(), 100);
    EXPECT_FALSE(box.active_self()) << "the looted kit's mesh is off: sight of loot is lost";
}

TEST_F(LootTest, in_button_mode_nothing_happens_until_the_loot_button_goes_down_in_sight) {
    auto& kit = Place<LootHealthKit>("Kit", 2);
    kit.lootMode = LootObject::LootMode::Button;
    // About ten searches pass with the kit in view, and none of them loots it without the button.
    Seconds(1);
    EXPECT_EQ(health->GetHealth(), 30);
    EXPECT_TRUE(kit.IsLooting()) << "waiting for the button";
    Look(1);
    Seconds(0.3);
    EXPECT_FALSE(kit.IsLooting()) << "looking away stops the wait";
    services::touch_controls::current().press("Loot Weapon");
    Seconds(0.3);
    EXPECT_EQ(health->GetHealth(), 30) << "a press out of sight does nothing";
    Look(0);
    Seconds(0.3);
    // The kit was engaged again by looking back, so this press is taken within two frames, without
    // waiting for another search interval.
    services::touch_controls::current().press("Loot Weapon");
    Frames(2);
    EXPECT_EQ(health->GetHealth(), 100);
}

TEST_F(LootTest, with_a_sound_longer_than_the_search_rate_the_loot_object_still_goes_after_the_sound) {
    auto& kit = Place<LootHealthKit>("Kit", 2);
    // The sound lasts ten times the search interval. The mesh goes off on looting, so the next
    // search loses the kit while the sound still plays; losing sight must not cut off the removal
    // that follows.
    kit.lootSound = std::make_shared<engine::audio_clip>("pickup", 1.0f);
    Seconds(0.15);
    EXPECT_EQ(health->GetHealth(), 100);
    EXPECT_EQ(kit.GetAudioSource()->one_shot_count(), 1);
    EXPECT_FALSE(kit.IsEnabled()) << "the mesh goes off at once";
    // The loot happens about 0.1 s in, so the sound ends near 1.1 s. This check falls at 1.05 s,
    // the next at 1.25 s, one on each side of the end.
    Seconds(0.9);
    EXPECT_TRUE(Alive("Kit")) << "the sound still plays";
    EXPECT_EQ(losses, 1) << "the search let go of it meanwhile";
    Seconds(0.2);
    EXPECT_FALSE(Alive("Kit"));
}

TEST_F(LootTest, while_its_sound_plays_a_looted_object_refuses_another_loot) {
    auto& kit = Place<LootHealthKit>("Kit", 2);
    // 30 + 20 = 50 leaves room below the maximum, so a second loot would show as 70. With the
    // default points the clamp at 100 would hide it.
    kit.healthPoint = 20;
    kit.lootSound = std::make_shared<engine::audio_clip>("pickup", 1.0f);
    Seconds(0.15);
    ASSERT_EQ(health->GetHealth(), 50);
    ASSERT_TRUE(kit.IsLooting()) << "its sound plays";
    // Looting is requested directly, once with no one and once with the player; both calls are
    // refused because the kit is still busy with its first loot.
    kit.Loot(nullptr);
    kit.Loot(&player->transform());
    Frames(2);
    EXPECT_EQ(health->GetHealth(), 50) << "looted once";
    Seconds(1);
    EXPECT_FALSE(Alive("Kit"));
}

TEST_F(LootTest, a_multiple_loot_object_is_away_for_its_delay_and_then_lootable_again) {
    auto& kit = Place<LootHealthKit>("Kit", 2);
    kit.allowMultipleLoot = true;
    kit.lootSound = std::make_shared<engine::audio_clip>("pickup", 0.5f);
    Seconds(0.15);
    EXPECT_EQ(health->GetHealth(), 100);
    // Looted at about 0.1 s, the kit goes away when its 0.5 s sound ends, near 0.6 s; this check
    // is at 0.75 s. The delay of 3 s counts from there, so it returns near 3.6 s, between the
    // checks at 3.55 and 3.85 s.
    Seconds(0.6);
    EXPECT_FALSE(kit.object().active_self()) << "away after the sound";
    // Health is lowered while the kit is away, so that the kit has something to give when it
    // returns and the second loot can be seen.
    health->SetHealth(20);
    Seconds(2.8);
    EXPECT_FALSE(kit.object().active_self());
    Seconds(0.3);
    EXPECT_TRUE(kit.object().active_self()) << "back 3 s later";
    EXPECT_EQ(health->GetHealth(), 100) << "and looted again as soon as the search sees it";
    health->SetHealth(20);
    // The second round again takes the sound plus the delay, 0.5 + 3 = 3.5 s from the second loot.
    // After 3.2 s the kit is still away; 0.4 s more bring it back and let a search find it.
    Seconds(3.2);
    EXPECT_EQ(health->GetHealth(), 20);
    Seconds(0.4);
    EXPECT_EQ(health->GetHealth(), 100) << "without limit";
}

TEST_F(LootTest, loot_out_of_reach_or_off_the_line_is_not_engaged) {
    // Even the near face of the box lies past the reach of 3, so the ray stops short of it; the
    // second kit is well within the depth but 5 to the side.
    Place<LootHealthKit>("Beyond", 3.5f);
    Place<LootHealthKit>("Aside", 2, 5);
    Seconds(1);
    EXPECT_EQ(health->GetHealth(), 30);
    EXPECT_TRUE(finds.empty());
}

TEST_F(LootTest, each_loot_and_each_thrown_weapon_is_one_report_line) {
    std::vector<std::string> loots, drops;
    TarvikFPSRuntime::LootReport::AddObserver([&](std::string_view l) { loots.emplace_back(l); });
    TarvikFPSRuntime::DropReport::AddObserver([&](std::string_view l) { drops.emplace_back(l); });
    // A bare template is enough here: without a rigid body the weapon is still placed and
    // reported, it just gets no push.
    engine::scene_object& crate = w.create_template("ShotgunDrop");
    shotgun->SetDropObject(DropObject(&crate));
    auto& kit = Place<LootHealthKit>("Kit", 2);
    kit.healthPoint = 25;
    Seconds(0.15);
    // Each object is placed once the one before it has been looted, so the order of the report
    // lines is the order of looting.
    auto& box = Place<LootAmmo>("AmmoBox", 2);
    box.weaponItem = rifle;
    box.ammoCount = 30;
    Seconds(0.3);
    auto& gun = Place<LootWeapon>("SpareShotgun", 2);
    gun.weaponItem = shotgun;
    Seconds(0.3);
    // Traced through: 30 + 25 = 55 health; the box adds 30 to a reserve of 10, and the line ends
    // in loaded rounds over reserve, 30/40.
    EXPECT_EQ(loots, (std::vector<std::string>{"Kit health 25 health 55", "AmmoBox ammo 30 Rifle 30/40",
                                               "SpareShotgun weapon Shotgun"}));
    // The looted shotgun was brought up by itself, so it is the weapon dropped. The container sits
    // at the origin here, hence the reported point 2 ahead along z.
    inventory->Drop();
    Frames(2);
    ASSERT_EQ(drops.size(), 1u);
    EXPECT_EQ(drops[0], "Shotgun as ShotgunDrop at 0.00 0.00 2.00");
}

// ---- motion ------------------------------------------------------------------------------------------------------

TEST_F(LootTest, loot_motion_bobs_on_a_triangle_wave_and_spins_once_per_frame) {
    engine::scene_object& o = w.create_object("Bob");
    auto& motion = o.add_component<TarvikFPSRuntime::LootObjectMotion>();
    // With offset 1, range 0.5 and speed 1 the height climbs from 1 to 1.5 and comes back at the
    // same rate: 1.3 after 0.3 s, and after 0.8 s 1.5 - 0.3 = 1.2.
    motion.range = 0.5f;
    motion.offset = 1;
    motion.verticalSpeed = 1;
    motion.horizontalSpeed = 3;
    Seconds(0.3);
    EXPECT_NEAR(o.transform().local_position().y, 1.3f, 0.03f) << "rising";
    // The spin is a fixed angle per frame, not per second: 0.3 s at 0.02 s a frame are 15 frames,
    // and 15 x 3 = 45 degrees. With another frame length the same time would give another angle.
    EXPECT_NEAR(o.transform().local_rotation().euler_angles().y, 45, 0.5f) << "3 degrees a frame, 15 frames";
    Seconds(0.5);
    EXPECT_NEAR(o.transform().local_position().y, 1.2f, 0.03f) << "falling back from 1.5 after 0.5 s";
}

} // namespace
} // namespace framework_tests
