// The camera switch of a death or a wake-up: one camera object off, the other on, given as transforms; the health
// that runs it stored by Initialize or set by hand; a copy keeps the cameras.
#include <gtest/gtest.h>

#include "../core/framework_fixture.h"
#include "framework/characters/camera/standard_camera_switcher.h"
#include "framework/characters/health/object_health.h"

namespace {

using TarvikFPSRuntime::StandardCameraSwitcher;

class CameraSwitcherTest : public framework_tests::FrameworkFixture {
protected:
    engine::scene_object& eyes = w.create_object("Eyes");
    engine::scene_object& orbit = w.create_object("DeathView");
    StandardCameraSwitcher switcher;
};

TEST_F(CameraSwitcherTest, switches_the_disabled_camera_s_object_off_and_the_enabled_one_s_on) {
    // Starts off, so that finding it on later can come only from the switch.
    orbit.set_active(false);
    switcher.SetDisableCamera(&eyes.transform());
    switcher.SetEnableCamera(&orbit.transform());
    EXPECT_EQ(switcher.GetDisableCamera(), &eyes.transform());
    EXPECT_EQ(switcher.GetEnableCamera(), &orbit.transform());
    switcher.OnSwitch();
    EXPECT_FALSE(eyes.active_self());
    EXPECT_TRUE(orbit.active_self());
}

TEST_F(CameraSwitcherTest, one_object_given_for_both_stays_on_and_missing_cameras_are_skipped) {
    switcher.SetDisableCamera(&eyes.transform());
    switcher.SetEnableCamera(&eyes.transform());
    // Switching on first and off second would leave the shared object dark, so the order inside
    // OnSwitch matters here.
    switcher.OnSwitch();
    EXPECT_TRUE(eyes.active_self()) << "off first, then on";
    StandardCameraSwitcher empty;
    // Neither camera is set; getting past this call is the check.
    empty.OnSwitch();
    switcher.SetEnableCamera(nullptr);
    // A missing camera to enable does not stop the other half: the eyes still go off.
    switcher.OnSwitch();
    EXPECT_FALSE(eyes.active_self());
    EXPECT_EQ(switcher.GetEnableCamera(), nullptr);
}

TEST_F(CameraSwitcherTest, keeps_the_health_that_runs_it_and_a_copy_keeps_its_cameras) {
    auto& first = w.create_object("Hunter").add_component<TarvikFPSRuntime::ObjectHealth>();
    auto& second = w.create_object("Other").add_component<TarvikFPSRuntime::ObjectHealth>();
    // Empty until Initialize or the setter gives one; the later call replaces the earlier.
    EXPECT_EQ(switcher.GetHealthComponent(), nullptr);
    switcher.Initialize(first);
    EXPECT_EQ(switcher.GetHealthComponent(), &first);
    switcher.SetHealthComponent(&second);
    EXPECT_EQ(switcher.GetHealthComponent(), &second);
    switcher.SetDisableCamera(&eyes.transform());
    switcher.SetEnableCamera(&orbit.transform());
    // The copy holds the same transforms and not duplicates of the objects, so switching through
    // it acts on this very pair.
    const auto copy = switcher.Clone();
    // Off only after the cloning: the copy has to act on the object as it is at the switch.
    orbit.set_active(false);
    copy->OnSwitch();
    EXPECT_FALSE(eyes.active_self());
    EXPECT_TRUE(orbit.active_self());
}

} // namespace
