// Leaving or having ended a level of the play scene: once the loading panel is up, nothing of the scene being left
// wins, fails, times up or advances a level key (the jeep's park, the last kill, a finish trigger, the countdown);
// once a level has ended, a finish trigger changes nothing stored either.
#include <gtest/gtest.h>

#include <string>

#include "content/scenes/gameplay_scene.h"
#include "engine/core/handle.h"
#include "engine/physics/box_collider.h"
#include "fp_play_fixture.h"
#include "missions/EnemyScript.h"
#include "missions/LevelColliderScript.h"
#include "missions/StaticVariable.h"
#include "missions/TimeUpScript.h"
#include "services/car_controller.h"
#include "shell/store_keys.h"

namespace {

using content::beast_mode;
using content::jeep_mode;
using content::jungle_mode;

// The mode's number goes in front of this name to make the stored key, as in "0PP_CurrentLevel",
// so progress is kept per mode.
const std::string level_key = "PP_CurrentLevel";
const std::string unlocked = "PP_CurrentLevelUnlocked";

class first_person_leaving : public fp_play::fixture {
protected:
    // Pause, then restart from the pause menu: the loading panel is up and the old scene runs on behind it.
    void restart_from_pause() {
        // These macros return from the function they stand in, which must therefore return void; a
        // failure here ends the helper, while the calling test goes on.
        ASSERT_TRUE(host.click("PauseButton"));
        ASSERT_TRUE(host.click("RestartButton"));
        ASSERT_TRUE(shown("Loading_Screen_Pannel"));
    }
    // Runs until the scene being left has been replaced (its manager object is gone).
    bool until_reloaded(bool& failed_before) {
        // The handle turns empty once its object is destroyed, which marks the moment of the
        // reload. A plain pointer would dangle there, and a new search by name could find the next
        // scene's manager.
        const engine::handle<engine::scene_object> old(host.find("UiManager"));
        return host.run_until(
            [&] {
                // Panels count just while the old manager lives, so a panel of the new scene is
                // not blamed on the old one. Both flags are sticky: one sighting in any polled
                // step is kept, and the caller has to start with false.
                if (!old.empty()) failed_before = failed_before || shown("Level_Failed_Pannel");
                if (!old.empty()) won_before = won_before || shown("Level_Complete_Pannel");
                return old.empty();
            },
            20);
    }
    // The jeep stood on its open park point, as if driven there.
    bool park_jeep() {
        // Without a vehicle or an active park point this returns false, so the caller's assertion
        // stops the test instead of letting it pass with nothing parked.
        services::car_controller* car = host.player_vehicle();
        if (car == nullptr) return false;
        for (const auto& point : game().Mode_01_Vehicle_Parking_Points) {
            if (point.empty() || !point->active_in_hierarchy()) continue;
            engine::vec3 at = point->transform().position();
            // The jeep keeps its own height and moves in the ground plane alone, so a point set
            // higher or lower does not lift or sink it.
            at.y = car->transform().position().y;
            car->transform().set_position(at);
            return true;
        }
        return false;
    }
    // The gate is made after the level has loaded and is fired by calling on_trigger_enter
    // directly, so no physics step is needed for the contact.
    LevelColliderScript& finish_gate(int level) {
        engine::scene_object& gate = host.world().create_object("FinishGate", level_object(beast_mode, level));
        gate.add_component<engine::box_collider>().set_trigger(true);
        auto& t = gate.add_component<LevelColliderScript>();
        t.LevelData = LevelColliderScript::CurrentColliderData::FinishLevel;
        return t;
    }
    engine::collider& park_point_visitor() {
        engine::scene_object& o = host.world().create_object("Jeep");
        // The tag is what makes the trigger accept this object as a visitor.
        o.set_tag("ParkPoint");
        return o.add_component<engine::box_collider>();
    }
    // Filled by until_reloaded, so it says something once that call has returned.
    bool won_before = false;
};

TEST_F(first_person_leaving, a_jeep_parked_behind_the_loading_panel_wins_nothing) {
    play(jeep_mode, 0);
    host.frames(2);
    restart_from_pause();
    // The order matters: parking before the restart would be an ordinary win, not one behind the
    // loading panel.
    ASSERT_TRUE(park_jeep());
    bool failed = false;
    ASSERT_TRUE(until_reloaded(failed));
    EXPECT_FALSE(won_before) << "the scene being left was won";
    EXPECT_EQ(stored(std::string(store_keys::Unlocked_Levels_Car)), 0);
    EXPECT_EQ(stored(std::string(store_keys::Mode01LevelComplted)), 0);
    EXPECT_EQ(StaticVariable::count, 0);
}

TEST_F(first_person_leaving, restart_just_before_the_limit_is_not_timed_up_by_the_old_countdown) {
    play(jungle_mode, 0); // a grazing herd: nothing kills the waiting hunter first
    // Leaves 0.01 s on the countdown, so the limit would fall while the loading panel is up if the
    // old scene's clock still counted.
    host.seconds(TimeUpScript::instance->Current_Time_To_Complete_Level - 0.01);
    restart_from_pause();
    bool failed = false;
    ASSERT_TRUE(until_reloaded(failed));
    EXPECT_FALSE(failed) << "the scene being left timed up";
    host.frames(2);
    EXPECT_FALSE(shown("Level_Failed_Pannel"));
}

TEST_F(first_person_leaving, the_last_kill_behind_the_loading_panel_advances_nothing) {
    play(beast_mode, 0);
    host.frame();
    restart_from_pause();
    // Damage equal to maxHealth kills in one hit, so the whole herd is down before the reload.
    for (EnemyScript* animal : level_object(beast_mode, 0)->get_components_in_children<EnemyScript>())
        animal->TakeDamage(animal->maxHealth);
    // The default of -1 makes a missing key fail here instead of passing as level 0.
    EXPECT_EQ(mode_key(beast_mode, level_key, -1), 0);
    EXPECT_EQ(mode_key(beast_mode, unlocked, 1), 1);
    bool failed = false;
    ASSERT_TRUE(until_reloaded(failed));
    EXPECT_FALSE(won_before);
}

TEST_F(first_person_leaving, a_finish_trigger_behind_the_loading_panel_or_after_the_end_advances_nothing) {
    for (const bool leaving : {true, false}) {
        play(beast_mode, 2);
        if (leaving)
            restart_from_pause();
        else
            ui().OnTimesUp();
        // Taken after play and compared later, so the second pass does not depend on what the
        // first left in the store.
        const int open_before = mode_key(beast_mode, unlocked, 1);
        LevelColliderScript& finish = finish_gate(2);
        finish.on_trigger_enter(park_point_visitor());
        EXPECT_EQ(mode_key(beast_mode, level_key, -1), 2) << leaving;
        EXPECT_EQ(mode_key(beast_mode, unlocked, 1), open_before) << leaving;
        EXPECT_EQ(PlayerPrefsHandler::GetCurrentSublevel(2), 0) << leaving;
        EXPECT_FALSE(shown("Level_Complete_Pannel")) << leaving;
    }
}

TEST_F(first_person_leaving, next_after_a_jeep_win_plays_the_next_jeep_level) {
    play(jeep_mode, 4);
    ui().SuccessPannel(); // as the jeep's park sensor calls it, without advancing the stored level
    // The win left the stored level at 4, so the button itself has to move it to 5; a win by kills
    // has already moved it.
    ui().NextLevelButton();
    bool failed = false;
    ASSERT_TRUE(until_reloaded(failed));
    host.frame();
    EXPECT_EQ(mode_key(jeep_mode, level_key, -1), 5);
    EXPECT_TRUE(level_object(jeep_mode, 5)->active_self());
}

TEST_F(first_person_leaving, next_after_a_hunt_won_by_its_last_kill_does_not_skip_a_level) {
    play(beast_mode, 0);
    host.frame();
    for (EnemyScript* animal : level_object(beast_mode, 0)->get_components_in_children<EnemyScript>())
        animal->TakeDamage(animal->maxHealth);
    // Longer than the three seconds between the last kill and the success panel.
    host.seconds(3.5);
    ASSERT_TRUE(shown("Level_Complete_Pannel"));
    ui().NextLevelButton();
    bool failed = false;
    ASSERT_TRUE(until_reloaded(failed));
    // The kill moved the key from 0 to 1 at once, so Next has to leave it there; a second step
    // would give 2 and skip level 1.
    EXPECT_EQ(mode_key(beast_mode, level_key, -1), 1);
}

TEST_F(first_person_leaving, home_from_the_pause_menu_reaches_the_first_person_menu_running) {
    play(beast_mode, 0);
    ASSERT_TRUE(host.click("PauseButton"));
    ASSERT_TRUE(host.click("HomeButton"));
    EXPECT_TRUE(sent("Home_Click"));
    EXPECT_FALSE(game().isGamePaused);
    ASSERT_TRUE(host.run_until([&] { return host.in_scene("MainMenu"); }, 20));
    host.frames(2);
    // Pausing drops the time scale almost to zero, and a menu entered with that value would stand
    // still.
    EXPECT_EQ(host.time_scale(), 1.0f);
}

TEST_F(first_person_leaving, restart_from_the_failed_panel_plays_the_same_level_again) {
    play(jungle_mode, 3);
    ui().OnTimesUp();
    ASSERT_TRUE(host.click("RestartLevelButton"));
    bool failed = false;
    ASSERT_TRUE(until_reloaded(failed));
    host.frame();
    EXPECT_TRUE(level_object(jungle_mode, 3)->active_self());
    EXPECT_FALSE(shown("Level_Failed_Pannel"));
    // The instance is read again after the reload, because the countdown used before belonged to
    // the scene that is gone.
    EXPECT_GT(TimeUpScript::instance->Current_Time_To_Complete_Level, 100) << "a fresh countdown";
}

} // namespace
