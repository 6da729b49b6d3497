// The start-up road of the built-in player through the first-person menu: started there, it closes the tutorial,
// picks the beast hunt's forest, its first level and the free gun, and lands in the hunting level.
#include <gtest/gtest.h>

#include "content/gameplay_scene.h"
#include "content/startup_autopilot.h"
#include "shell/PlayerPrefsHandler.h"
#include "support/scene_host.h"

namespace {

TEST(hunt_road, from_the_first_person_menu_into_the_beast_hunts_first_level) {
    support::scene_host host{support::first_start::skipped};
    ASSERT_TRUE(host.start("MainMenu"));
    content::startup_autopilot pilot;
    const bool arrived = host.run_until(
        [&] {
            pilot.step();
            return host.in_scene("GamePlay");
        },
        20);
    ASSERT_TRUE(arrived) << "in " << host.scene();
    EXPECT_TRUE(pilot.done());
    EXPECT_EQ(host.stored(PlayerPrefsHandler::PP_CurrentMode, -1), content::beast_mode);
    EXPECT_EQ(host.stored("0" + PlayerPrefsHandler::PP_CurrentLevel, -1), 0);
    EXPECT_EQ(host.stored(PlayerPrefsHandler::PP_CurrentPlayer, -1), 0);
}

} // namespace
