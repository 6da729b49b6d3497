// The player's gun on a hunting level: aimed at the herd's animal, the held trigger fires the rifle until the
// animal falls (in short bursts, as its recoil climbs), then a reload refills the magazine from the reserve as the
// one-step reload computes it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/scenes/gameplay_scene.h"
#include "engine/core/transform.h"
#include "engine/input/input_state.h"
#include "engine/physics/collider.h"
#include "fp_play_fixture.h"
#include "framework/weapons/ammo/weapon_reload_system.h"
#include "framework/weapons/inventory/fp_inventory.h"
#include "framework/weapons/weapon_report.h"
#include "missions/EnemyScript.h"
#include "services/touch_controls.h"

namespace {

using TarvikFPSRuntime::FPInventory;
using TarvikFPSRuntime::WeaponReloadSystem;

class hunting_guns : public fp_play::fixture {
protected:
    hunting_guns() {
        TarvikFPSRuntime::WeaponReport::AddObserver([this](std::string_view l) { lines.emplace_back(l); });
    }
    FPInventory& player() {
        const auto found = host.world().find_objects_of_type<FPInventory>();
        EXPECT_EQ(found.size(), 1u);
        return *found.front();
    }
    // Stands the player 25 m short of the animal, level with it (the hills hide the herd from the camp), and turns
    // it so that the active gun's muzzle looks at the middle of the animal's body (its collider's centre).
    void aim(FPInventory& inv, const engine::scene_object& animal) {
        engine::transform& root = inv.transform();
        const engine::vec3 target = animal.get_component<engine::collider>()->bounds().center;
        root.set_position(animal.transform().position() + engine::vec3{0, 1.0f, -25});
        for (int i = 0; i < 3; ++i) {
            const engine::transform* muzzle = inv.GetActiveWeaponTransform()->find("Muzzle");
            const engine::vec3 from = muzzle->position();
            root.set_rotation(engine::quat::look_rotation(target - from));
        }
    }
    bool said(const std::string& line) const { return std::find(lines.begin(), lines.end(), line) != lines.end(); }
    std::vector<std::string> lines;
};

TEST_F(hunting_guns, the_rifle_brings_down_the_animal_it_is_aimed_at_and_reloads_from_the_reserve) {
    play(content::beast_mode, 0);
    FPInventory& inv = player();
    seconds(1);
    ASSERT_TRUE(inv.HasActiveWeapon()) << "the gun comes up at the first frame";
    EXPECT_TRUE(said("switch Rifle"));
    const std::vector<EnemyScript*> herd =
        level_object(content::beast_mode, 0)->get_components_in_children<EnemyScript>();
    ASSERT_FALSE(herd.empty());
    // The hunt goes on past this kill: a won level's ground goes away under the hunter, who would fall limp.
    game().TotalKills += 1;
    engine::scene_object& lion = herd.front()->object();
    const int full = herd.front()->maxHealth;
    // Held where it grazes, so that the aim stays on it when the first hit would set it running.
    herd.front()->isMoving = false;
    herd.front()->FollowWaypoints = false;
    aim(inv, lion);

    // Taps: a held rifle climbs off the animal with its recoil, which eases back between taps.
    for (int tap = 0; tap < 6; ++tap) {
        services::touch_controls::current().press("Shoot");
        seconds(0.6);
    }
    const std::string name = lion.name();
    EXPECT_TRUE(said("hit " + name + " damage 25 health " + std::to_string(full - 25)));
    const int shots_to_kill = (full + 24) / 25;
    EXPECT_TRUE(said("hit " + name + " damage 25 health " + std::to_string(full - 25 * shots_to_kill)));
    EXPECT_TRUE(said("kill " + name));
    EXPECT_TRUE(herd.front()->ISDead);
    EXPECT_EQ(game().CurrentKills, 1);

    auto* rifle = inv.GetActiveWeaponTransform()->object().get_component<WeaponReloadSystem>();
    const int fired = 30 - rifle->ammoCount;
    EXPECT_GT(fired, 4) << "every tap fired, also past the kill";
    EXPECT_TRUE(said("shot Rifle " + std::to_string(rifle->ammoCount) + "/120"));
    services::touch_controls::current().press("Reload");
    seconds(3.5);
    EXPECT_EQ(rifle->ammoCount, 30);
    EXPECT_EQ(rifle->clipCount, 120 - fired);
    EXPECT_TRUE(said("reload Rifle 30/" + std::to_string(120 - fired)));

    engine::input_state::current().press(engine::key_code::digit2);
    engine::input_state::current().release(engine::key_code::digit2);
    seconds(1.5);
    EXPECT_TRUE(said("switch Pistol"));
}

} // namespace
