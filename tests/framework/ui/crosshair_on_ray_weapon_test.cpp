// A crosshair on a hitscan weapon widens with every shot and takes the weapon's health hits and kills as its marks.
#include <gtest/gtest.h>

#include <memory>

#include "framework/weapons/shooting/bullet_item.h"
#include "framework/weapons/shooting/weapon_ray_shooting_system.h"
#include "framework/weapons/weapon_fixture.h"
#include "framework/ui/crosshair.h"
#include "framework/ui/shotgun_crosshair_preset.h"

namespace framework_tests {
namespace {

using TarvikFPSRuntime::UI::Crosshair;
using FireMode = TarvikFPSRuntime::WeaponShootingSystem::FireMode;

class CrosshairOnRayWeaponTest : public WeaponFixture {
protected:
    Crosshair& ArmedRifle(int damage) {
        auto& rifle = Gun<TarvikFPSRuntime::WeaponRayShootingSystem>();
        rifle.bulletItem = std::make_shared<TarvikFPSRuntime::BulletItem>();
        rifle.bulletItem->damage = damage;
        rifle.fireMode = FireMode::Single;
        auto& crosshair = rifle.object().add_component<Crosshair>();
        crosshair.spreadUpdateFunction = Crosshair::SpreadUpdateFunction::Lerp;
        crosshair.fireSpread = {40, 25}; // half the way per 0.02 s shot
        // Speed 1 keeps the marks large during a shot's wait. A pass eases by 3 x 0.02² - 2 x
        // 0.02³, about 0.0012, so 15 passes (0.3 s) leave about 29.5 of 30 and 49.1 of 50, just
        // above the 29 and 49 that the tests ask for.
        crosshair.hitSpread = {30, 1};
        crosshair.killSpread = {50, 1};
        // Switched on last, when the weapon and the crosshair have their settings.
        rifle.object().set_active(true);
        return crosshair;
    }
    void Shoot() {
        services::touch_controls::current().press("Shoot");
        Seconds(0.3);
    }
};

TEST_F(CrosshairOnRayWeaponTest, each_shot_widens_the_spread_and_a_miss_shows_no_mark) {
    Crosshair& crosshair = ArmedRifle(10);
    Frames(1);
    Shoot();
    EXPECT_FLOAT_EQ(crosshair.spread, 20);
    EXPECT_EQ(crosshair.GetStoredHitSpread(), 0) << "nothing hit: no hit mark";
    // Nothing pulls the spread back between shots, so this one starts from 20 and goes half the
    // way to 40: 20 + 10 = 30. The first went from 0 to 20.
    Shoot();
    EXPECT_FLOAT_EQ(crosshair.spread, 30);
}

TEST_F(CrosshairOnRayWeaponTest, a_health_hit_shows_the_hit_mark_and_the_killing_hit_the_kill_mark) {
    auto& target = Target(10);
    Crosshair& crosshair = ArmedRifle(60);
    Frames(1);
    Shoot();
    EXPECT_GT(crosshair.GetStoredHitSpread(), 29) << "set to 30 by the hit, shrinking slowly";
    EXPECT_EQ(crosshair.GetStoredKillSpread(), 0);
    // The first hit of 60 left the target alive; the second brings the damage to 120 and kills,
    // which replaces the hit mark with the kill mark.
    Shoot();
    EXPECT_FALSE(target.IsAlive());
    EXPECT_EQ(crosshair.GetStoredHitSpread(), -1);
    EXPECT_GT(crosshair.GetStoredKillSpread(), 49);
}

} // namespace
} // namespace framework_tests
