// The grenade counters are made without disturbing the grenade weapons: one already switched on (the weapon the
// inventory shows) stays on and runs no switch steps; one never created is woken for its magazine and put back.
#include <gtest/gtest.h>

#include "framework/core/framework_fixture.h"
#include "hud_rig.h"

namespace framework_tests {
namespace {

class HudGrenadeCountersTest : public FrameworkFixture {};

TEST_F(HudGrenadeCountersTest, a_grenade_weapon_already_on_stays_on_without_switch_steps) {
    HudRig rig(w, /*grenadeOn=*/true);
    auto* switches = rig.frag->object().get_component<Switches>();
    const int on = switches->on;
    const int off = switches->off;
    Frames(2);
    EXPECT_TRUE(rig.frag->object().active_self());
    EXPECT_EQ(switches->on, on);
    EXPECT_EQ(switches->off, off);
    engine::scene_object* counter = rig.E().grenadeGroup->object().find_child("Frag");
    ASSERT_NE(counter, nullptr);
    EXPECT_EQ(counter->get_component_in_children<engine::ui_text>()->text(), "3");
}

TEST_F(HudGrenadeCountersTest, a_grenade_weapon_never_created_is_switched_on_once_and_back_off) {
    HudRig rig(w);
    auto* switches = rig.smoke->object().get_component<Switches>();
    Frames(2);
    EXPECT_FALSE(rig.smoke->object().active_self());
    EXPECT_EQ(switches->on, 1);
    EXPECT_EQ(switches->off, 1);
    EXPECT_NE(rig.smoke->GetWeaponAmmoSystem(), nullptr);
}

} // namespace
} // namespace framework_tests
