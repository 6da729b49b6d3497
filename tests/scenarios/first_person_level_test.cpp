// The first-person play scene with its own level rows: level set-up, the kill count that finishes a level, the
// level keys it advances, the level events, the finish triggers, pause, restart and the time scale.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "content/scenes/gameplay_scene.h"
#include "content/scenes/level_results.h"
#include "engine/app/log.h"
#include "engine/app/network_reachability.h"
#include "engine/audio/audio_listener.h"
#include "engine/physics/box_collider.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/render_settings.h"
#include "engine/render/renderer.h"
#include "engine/ui/ui_text.h"
#include "fp_play_fixture.h"
#include "missions/EnemyScript.h"
#include "missions/FlyingAi.h"
#include "missions/LevelColliderScript.h"
#include "missions/LevelManager.h"
#include "missions/TimeUpScript.h"
#include "services/follow_camera.h"
#include "shell/store_keys.h"

namespace {

using content::beast_mode;
using content::jeep_mode;
using content::jungle_mode;

// Spelt out: the facade's names are other statics, not yet made while this file's are.
const std::string unlocked = "PP_CurrentLevelUnlocked";
// Like the other two names, this one is put behind the mode's number to form a stored key.
const std::string completed = "PP_CurrentLevelCompleted";
const std::string level_key = "PP_CurrentLevel";

class first_person_level : public fp_play::fixture {
protected:
    // Kills `n` more animals of the level (ground animals first, then birds, which are reported once they are
    // down), as their deaths would report them.
    void kill(int mode, int level, int n) {
        // Both lists are gathered before the first hit. Animals already dead are skipped, so calls
        // add up: with a herd of three, kill 2 takes the first two and a following kill 1 takes
        // the third.
        const std::vector<EnemyScript*> herd = level_object(mode, level)->get_components_in_children<EnemyScript>();
        const std::vector<FlyingAi*> birds = level_object(mode, level)->get_components_in_children<FlyingAi>();
        int done = 0;
        for (EnemyScript* e : herd)
            if (done < n && !e->ISDead) {
                e->TakeDamage(e->maxHealth);
                ++done;
            }
        for (FlyingAi* b : birds)
            if (done < n && !b->ISDead) {
                b->TakeDamage(b->maxHealth);
                // A bird's death is reported when it has fallen, and no frames run inside this
                // helper, so the report is made by hand. Without it the kill would be missing from
                // the count.
                b->FallReport();
                ++done;
            }
        // Fails when the level holds fewer living animals than asked for, so a test cannot go on
        // quietly with too few kills.
        ASSERT_EQ(done, n);
    }
};

TEST_F(first_person_level, the_kill_that_reaches_the_target_advances_the_keys_at_once_and_wins_three_seconds_later) {
    // Levels count from zero, so level 4 is the fifth and, with five open, the last open one. Both
    // counts must be stored before play, since the level is set up from the store.
    store_int(std::to_string(jungle_mode) + unlocked, 5);
    store_int(std::to_string(jungle_mode) + completed, 8);
    play(jungle_mode, 4);
    ASSERT_EQ(content::jungle_levels()[4].herd, 3);
    EXPECT_EQ(game().TotalKills, 3) << "each animal of the herd adds itself to the target";
    EXPECT_TRUE(level_object(jungle_mode, 4)->active_self());
    EXPECT_TRUE(sent("Jungle_Lvl_5_Started"));

    // Two of three kills must leave the level key at 4; the third moves it to 5 and the open count
    // from 5 to 6.
    kill(jungle_mode, 4, 2);
    EXPECT_EQ(mode_key(jungle_mode, level_key, 0), 4);
    kill(jungle_mode, 4, 1);
    EXPECT_EQ(game().CurrentKills, 3);
    EXPECT_EQ(mode_key(jungle_mode, level_key, 0), 5) << "the level advances with the kill";
    EXPECT_EQ(mode_key(jungle_mode, unlocked, 1), 6) << "level 4 was the last open one of five";
    EXPECT_EQ(mode_key(jungle_mode, completed, 1), 8) << "eight completed already covers level 4";
    EXPECT_FALSE(shown("Level_Complete_Pannel"));

    // The two waits bracket the delay: at 2.9 s the panel must still be hidden, at 3.1 s it must
    // be up.
    seconds(2.9);
    EXPECT_FALSE(shown("Level_Complete_Pannel"));
    seconds(0.2);
    EXPECT_TRUE(shown("Level_Complete_Pannel"));
    // The level key already holds 5 here. Event names count from one, so level 4 is "Lvl_5"; a
    // name built from the advanced key would say "Lvl_6".
    EXPECT_TRUE(sent("Jungle_Lvl_5_Won")) << "the won event names the level that was finished";
    EXPECT_FALSE(level_object(jungle_mode, 4)->active_self()) << "the finished level is switched off";
}

TEST_F(first_person_level, a_win_a_second_before_the_limit_shows_the_success_panel_and_pays) {
    play(beast_mode, 1); // two wolves, 150 s
    TimeUpScript& countdown = *TimeUpScript::instance;
    // Shortened before the kills, so that the limit would pass during the delay before the success
    // panel if the clock went on.
    countdown.Current_Time_To_Complete_Level = 1;
    kill(beast_mode, 1, game().TotalKills);
    seconds(1.5); // past the limit, inside the 3 s before the success panel
    EXPECT_NEAR(countdown.Current_Time_To_Complete_Level, 1, 0.05) << "the finished level's countdown stands";
    // Both ways of losing are tried while the win is still pending; neither may replace it.
    ui().OnFail(); // a death in the delay
    ui().OnTimesUp();
    EXPECT_FALSE(shown("Level_Failed_Pannel"));
    // Together with the 1.5 s above this makes 3.1 s, just past the delay.
    seconds(1.6);
    EXPECT_TRUE(shown("Level_Complete_Pannel"));
    // The payment needs one more frame after the panel has come up.
    host.frame();
    EXPECT_EQ(stored(PlayerPrefsHandler::PP_coins), 300) << "won in 3 s: the speed bonus";
    EXPECT_FALSE(shown("Level_Failed_Pannel"));
    EXPECT_FALSE(shown(content::time_up_panel));
    EXPECT_EQ(mode_key(beast_mode, level_key, 0), 2) << "next plays level 2";
}

TEST_F(first_person_level, the_open_count_grows_only_when_the_finished_level_was_the_last_open_one) {
    struct row {
        int open_before, open_after;
    };
    // Level 4 is the fifth: with five open it is the last one and a sixth opens, while with eight
    // open the next level is open already and the count stays.
    for (const row r : {row{5, 6}, row{8, 8}}) {
        store_int(std::to_string(jungle_mode) + unlocked, r.open_before);
        play(jungle_mode, 4);
        kill(jungle_mode, 4, 3);
        EXPECT_EQ(mode_key(jungle_mode, unlocked, 1), r.open_after) << "open count " << r.open_before;
    }
}

TEST_F(first_person_level, the_completed_count_grows_only_when_the_finished_level_was_not_counted_yet) {
    struct row {
        int completed_before, completed_after; // finishing level 4 (the fifth)
    };
    // The count grows by one while it is at most the finished level's index, 4. From 3 it goes to
    // 4 and not straight to 5; at 5 the level is already counted, so it stays.
    for (const row r : {row{3, 4}, row{4, 5}, row{5, 5}}) {
        // Eight open levels keep the open count out of this test, as finishing level 4 does not
        // change it.
        store_int(std::to_string(jungle_mode) + unlocked, 8);
        store_int(std::to_string(jungle_mode) + completed, r.completed_before);
        play(jungle_mode, 4);
        kill(jungle_mode, 4, 3);
        EXPECT_EQ(mode_key(jungle_mode, completed, 1), r.completed_after) << "completed " << r.completed_before;
    }
}

TEST_F(first_person_level, kills_past_the_target_count_but_change_nothing_stored_and_win_once) {
    play(beast_mode, 0);
    ASSERT_EQ(game().TotalKills, 1);
    kill(beast_mode, 0, 1);
    // Read after the winning kill, so these are the advanced values; the late kills are measured
    // against them, not against the values at the start.
    const int level = mode_key(beast_mode, level_key, 0);
    const int open = mode_key(beast_mode, unlocked, 1);
    const int done = mode_key(beast_mode, completed, 1);
    ui().OnEnemyKill(); // a late enemy
    ui().OnEnemyKill();
    // One real kill and two late reports: the counter runs past its target of 1 instead of
    // stopping there.
    EXPECT_EQ(game().CurrentKills, 3);
    EXPECT_EQ(mode_key(beast_mode, level_key, 0), level);
    EXPECT_EQ(mode_key(beast_mode, unlocked, 1), open);
    EXPECT_EQ(mode_key(beast_mode, completed, 1), done);
    seconds(3.5);
    // All three reports came at or above the target, yet one win event is allowed.
    EXPECT_EQ(sent_with("_Won"), 1);
    host.frame();
    EXPECT_EQ(host.world().find("KillText")->get_component<engine::ui_text>()->text(), "3/1");
}

TEST_F(first_person_level, the_jeep_mode_sends_no_level_events) {
    play(jeep_mode, 0);
    // The win comes first, so the fail after it also shows that an ended level takes no second
    // result.
    ui().SuccessPannel();
    ui().OnFail();
    EXPECT_EQ(sent_with("_Lvl_"), 0);
    EXPECT_TRUE(shown("Level_Complete_Pannel"));
    EXPECT_FALSE(shown("Level_Failed_Pannel")) << "a level ends once";
}

TEST_F(first_person_level, a_jeep_levels_vehicle_camera_is_on_and_follows_that_levels_first_jeep) {
    // Each level's first jeep is another (the transport rows): level 0 drives jeep 0, level 1 jeep 2.
    struct row {
        int level;
        std::size_t jeep;
    };
    // Level 1 uses jeep 2 and not jeep 1, so a camera that took the level's number as the jeep's
    // index would fail on the second row.
    for (const row r : {row{0, 0}, row{1, 2}}) {
        SCOPED_TRACE("level " + std::to_string(r.level));
        play(jeep_mode, r.level);
        // Gives the camera time to move to its place behind the jeep before its distance is
        // measured.
        seconds(0.5);
        engine::scene_object* camera = ui().Mode_01_Vehicle_Camera.get();
        ASSERT_NE(camera, nullptr);
        EXPECT_TRUE(camera->active_in_hierarchy());
        const auto* follow = camera->get_component<services::follow_camera>();
        ASSERT_NE(follow, nullptr);
        engine::scene_object* jeep = game().Mode_01_Vehicles[r.jeep].get();
        EXPECT_EQ(follow->player_vehicle(), jeep);
        // The camera sits back by distance and up by height, so the straight line to the jeep is
        // the hypotenuse: 4 back and 3 up would give 5. One unit of slack is allowed.
        const float off = engine::vec3::distance(camera->transform().position(), jeep->transform().position());
        EXPECT_NEAR(off, std::hypot(follow->distance, follow->height), 1.0f) << "behind and above it";
    }
}

TEST_F(first_person_level, the_coin_reward_counts_the_time_from_the_level_start) {
    play(jeep_mode, 0);
    // The quick win tested above pays 300 and this one 250. A clock started when the panel opens
    // would see almost no time and pay the fast rate.
    seconds(200);
    ui().SuccessPannel();
    host.frame();
    EXPECT_EQ(PlayerPrefsHandler::Coins(), 250) << "a slow level: the panel's clock ran since the level started";
}

TEST_F(first_person_level, the_camera_switches_reach_the_control_sets_and_the_player_camera) {
    play(jeep_mode, 0);
    const UiManager::ControlsData& jeep = ui().Controls.front();
    // Checked first, because the objects being off after NoCameras proves nothing unless they were
    // on before.
    ASSERT_TRUE(jeep.CameraObject->active_self()) << "the jeep level set its camera and controls up";
    ui().NoCameras();
    EXPECT_FALSE(jeep.CameraObject->active_self());
    EXPECT_FALSE(jeep.CanvasObject->active_self());

    engine::camera* cam =
        host.world().find("Player_Rifle")->find_child("CameraPivot/PlayerCamera")->get_component<engine::camera>();
    EXPECT_EQ(game().MainCamera.get(), cam) << "the player glue registered the spawned player's camera";
    // In both setters the argument is the state the camera ends up in, whatever their names
    // suggest: false disables it, and true below enables it again.
    level_object(jeep_mode, 0)->get_component<LevelManager>()->SetNocameras(false);
    EXPECT_FALSE(cam->enabled());
    ui().SetCameraOff(true);
    EXPECT_TRUE(cam->enabled());
}

TEST_F(first_person_level, a_level_shows_its_animal_and_the_hunting_hud_and_its_setters_reach_the_hud) {
    play(beast_mode, 4); // the rhinos
    EXPECT_TRUE(sent("Beast_Lvl_5_Started"));
    // The enum's value doubles as the index into ImagesSet, so the order of the enum and that of
    // the images have to match.
    const auto rhino = static_cast<std::size_t>(UiManager::LevelAnimal::Rhino);
    for (std::size_t i = 0; i < ui().ImagesSet.size(); ++i)
        EXPECT_EQ(ui().ImagesSet[i]->active_self(), i == rhino) << i;
    EXPECT_TRUE(ui().HuntingControls->active_self());
    EXPECT_TRUE(ui().Hudcanvas->active_self());
    LevelManager& level = *level_object(beast_mode, 4)->get_component<LevelManager>();
    EXPECT_TRUE(level.SubLevels.front()->active_self()) << "the first zone opens with the level";
    // The later zones must be closed at the start, or animals of several zones would be in play
    // together.
    for (std::size_t z = 1; z < level.SubLevels.size(); ++z) EXPECT_FALSE(level.SubLevels[z]->active_self()) << z;
    // From here on the calls go through the level's own manager, while the results are read on the
    // HUD and the countdown, which shows that the forwarding works.
    level.SetFadeEffect(true);
    level.SetObjective(true);
    level.SetCutSceneactive(true);
    EXPECT_TRUE(ui().FadeOutPannel->active_self());
    EXPECT_TRUE(ui().ObjectivePannel->active_self());
    EXPECT_TRUE(TimeUpScript::instance->CutSceneActive);
    level.SetControls(false);
    EXPECT_FALSE(ui().HuntingControls->active_self());
    EXPECT_FALSE(ui().Hudcanvas->active_self());
    // This path wins at once, without the three-second wait that follows a last kill.
    level.SucessPanel();
    EXPECT_TRUE(shown("Level_Complete_Pannel"));
    EXPECT_TRUE(sent("Beast_Lvl_5_Won"));
}

TEST_F(first_person_level, a_jeep_level_hides_the_hunting_hud) {
    play(jeep_mode, 0);
    EXPECT_FALSE(ui().HuntingControls->active_self());
    EXPECT_FALSE(ui().Hudcanvas->active_self());
}

TEST_F(first_person_level, a_level_that_sets_no_animal_shows_no_animal_image_and_sends_no_level_start) {
    play(jeep_mode, 0);
    // A precondition: with the flag set, the level would show an image and announce its start, and
    // the checks below would test the wrong case.
    ASSERT_FALSE(level_object(jeep_mode, 0)->get_component<LevelManager>()->SetAnimal);
    for (std::size_t i = 0; i < ui().ImagesSet.size(); ++i) EXPECT_FALSE(ui().ImagesSet[i]->active_self()) << i;
    EXPECT_EQ(sent_with("_Started"), 0);
}

TEST_F(first_person_level, a_level_that_ended_ignores_later_ends) {
    play(beast_mode, 1);
    // Whichever end comes first decides: the time-up puts the failed panel up, and the fail and
    // the success after it must leave no trace.
    ui().OnTimesUp();
    ui().OnFail();
    ui().SuccessPannel();
    EXPECT_TRUE(shown("Level_Failed_Pannel"));
    EXPECT_FALSE(shown("Level_Complete_Pannel"));
    EXPECT_EQ(sent_with("_Failed"), 0) << "time-up sends no event, and the later fail is ignored";
}

TEST_F(first_person_level, restart_from_the_pause_menu_takes_back_a_sub_level_and_never_below_zero) {
    struct row {
        bool from_pause;
        int before, after;
    };
    // From the pause menu 2 becomes 1, and 0 stays 0 instead of turning into -1. The failed
    // panel's restart leaves 2 as it is.
    for (const row r : {row{true, 2, 1}, row{false, 2, 2}, row{true, 0, 0}}) {
        play(beast_mode, 3);
        PlayerPrefsHandler::SetCurrentSubLevel(3, r.before);
        if (r.from_pause)
            ui().RestartButton();
        else
            ui().RestartButtonLevelFail();
        EXPECT_EQ(PlayerPrefsHandler::GetCurrentSublevel(3), r.after);
    }
}

TEST_F(first_person_level, pause_holds_the_level_nearly_still_until_resume) {
    play(beast_mode, 0);
    ui().PauseButton();
    host.frame();
    // The scale is tiny but not zero, so the level is almost still while frames go on being run.
    EXPECT_FLOAT_EQ(host.world().time().time_scale, 1e-27f);
    EXPECT_FLOAT_EQ(engine::audio_listener::volume(), 0);
    EXPECT_TRUE(shown("Mode_01_Pause_Menu"));
    const float left = TimeUpScript::instance->Current_Time_To_Complete_Level;
    // Five seconds at a scale of 1e-27 advance the game's clock by 5e-27 s, far inside the
    // tolerance of 1e-6 on the countdown.
    seconds(5);
    EXPECT_NEAR(TimeUpScript::instance->Current_Time_To_Complete_Level, left, 1e-6);
    ui().ResumeButton();
    host.frame();
    EXPECT_FLOAT_EQ(host.world().time().time_scale, 1);
    EXPECT_FLOAT_EQ(engine::audio_listener::volume(), 1);
}

TEST_F(first_person_level, offline_the_level_stands_and_back_online_it_runs) {
    play(jungle_mode, 0);
    // Losing the connection uses the same tiny time scale as pausing. One frame is needed after
    // each change for the scene to notice the new state.
    engine::network_reachability::current().set_state(engine::reachability::not_reachable);
    host.frame();
    EXPECT_FLOAT_EQ(host.world().time().time_scale, 1e-27f);
    engine::network_reachability::current().set_state(engine::reachability::via_local_area);
    host.frame();
    EXPECT_FLOAT_EQ(host.world().time().time_scale, 1);
}

TEST_F(first_person_level, each_environment_plays_its_hunt_s_level_on_its_own_ground_and_sky_with_its_own_keys) {
    struct row {
        int mode;
        const char* level;
        const char* ground;
        const char* sky;
        const char* started;
    };
    // Six modes share two sets of levels: 0 to 2 play the beast's, 3 to 5 the jungle's. Ground and
    // sky differ in each row, while the event name repeats within a set.
    for (const row r :
         {row{0, "BeastLevel_1", "Savanna Grass", "Savanna Sky", "Beast_Lvl_2_Started"},
          row{1, "BeastLevel_1", "Desert Sand", "Desert Sky", "Beast_Lvl_2_Started"},
          row{2, "BeastLevel_1", "Tundra Snow", "Tundra Sky", "Beast_Lvl_2_Started"},
          row{3, "JungleLevel_1", "Jungle Floor", "Jungle Canopy Sky", "Jungle_Lvl_2_Started"},
          row{4, "JungleLevel_1", "Jungle Red Earth", "Jungle Dust Sky", "Jungle_Lvl_2_Started"},
          row{5, "JungleLevel_1", "Jungle Highland Snow", "Jungle Highland Sky", "Jungle_Lvl_2_Started"}}) {
        // Sent events pile up over the loop and three modes send the same name, so the test looks
        // for one more than before and not merely for its presence.
        const int started_before = sent_with(r.started);
        play(r.mode, 1);
        EXPECT_TRUE(host.find(r.level)->active_self()) << r.mode;
        EXPECT_EQ(level_object(r.mode, 1), host.find(r.level)) << r.mode;
        EXPECT_EQ(game().GroundMesh->shared_material()->name(), r.ground) << r.mode;
        EXPECT_EQ(engine::render_settings::skybox()->name(), r.sky) << r.mode;
        EXPECT_EQ(sent_with(r.started), started_before + 1) << r.mode;
        // The target is read from the running game, so the test holds for any herd size, as long
        // as the level has that many living animals.
        kill(r.mode, 1, game().TotalKills);
        EXPECT_EQ(mode_key(r.mode, level_key, -1), 2) << r.mode << ": its own level key advances";
    }
    // Checked after all six hunts, so a later mode writing to an earlier mode's key would show up
    // as a wrong count.
    for (int m = 0; m < 6; ++m) EXPECT_EQ(mode_key(m, unlocked, 1), 2) << "each environment's own progress";
}

TEST_F(first_person_level, a_stored_level_outside_the_mode_is_played_as_level_zero) {
    // A mode has levels 0 to 9: 10 is the first index past the end, 12 lies further out and -3
    // below the start.
    for (const int stored_level : {12, 10, -3}) {
        play(jungle_mode, stored_level);
        // The bad value is also replaced in the store. The default of 99 keeps a missing key from
        // passing as a corrected one.
        EXPECT_EQ(mode_key(jungle_mode, level_key, 99), 0) << stored_level;
        EXPECT_TRUE(level_object(jungle_mode, 0)->active_self()) << stored_level;
        for (int l = 1; l < 10; ++l) EXPECT_FALSE(level_object(jungle_mode, l)->active_self());
    }
}

TEST_F(first_person_level, a_foreign_mode_plays_mode_zero_and_a_foreign_gun_spawns_the_first_template) {
    for (const int foreign : {7, -1, std::numeric_limits<int>::max()}) {
        // A new capture for each pass, so a message logged for the previous mode cannot satisfy
        // this one.
        engine::log_capture log;
        store_int(PlayerPrefsHandler::PP_CurrentPlayer, 9);
        // Mode 0 has its own stored level, 2, while play is given level 0 for the foreign mode.
        // Seeing level 2 run proves that the fallback reads mode 0's key and does not carry the
        // level over.
        store_int("0" + level_key, 2);
        play(foreign, 0);
        EXPECT_TRUE(log.contains("no level row for mode " + std::to_string(foreign) + "; playing mode 0"));
        EXPECT_TRUE(log.contains("no player template 9"));
        // The fallback is written back to the store; -9 is neither a foreign mode from the list
        // nor 0, so a missing key would show.
        EXPECT_EQ(stored(PlayerPrefsHandler::PP_CurrentMode, -9), 0) << foreign;
        for (std::size_t m = 0; m < game().GameLevels.size(); ++m)
            for (std::size_t l = 0; l < game().GameLevels[m].GameLevels.size(); ++l)
                EXPECT_EQ(game().GameLevels[m].GameLevels[l]->active_self(),
                          level_object(beast_mode, 2) == game().GameLevels[m].GameLevels[l].get())
                    << "only mode 0's stored level 2 plays";
        EXPECT_EQ(game().GroundMesh->shared_material(), game().GroundMaterials[0]) << "and on mode 0's ground";
        EXPECT_NE(host.world().find("Player_Rifle"), nullptr) << "entry 0 stands in for the unknown gun";
    }
    // The counter-check: modes that exist must bring no warning and must stay stored as they were.
    for (const int known : {beast_mode, jeep_mode}) {
        engine::log_capture log;
        play(known, 0);
        EXPECT_FALSE(log.contains("no level row")) << known;
        EXPECT_EQ(stored(PlayerPrefsHandler::PP_CurrentMode, -9), known);
    }
}

TEST_F(first_person_level, the_chosen_gun_spawns_its_template_at_a_start_of_the_camp) {
    // Has to be stored before play, because the player is spawned from it during set-up. Index 2
    // gives the sniper, while index 0 is the rifle.
    store_int(PlayerPrefsHandler::PP_CurrentPlayer, 2);
    play(beast_mode, 0);
    engine::scene_object* player = host.world().find("Player_Sniper");
    ASSERT_NE(player, nullptr);
    EXPECT_NE(player->find_child("CameraPivot/PlayerCamera"), nullptr);
    // Any of the start positions will do, so the test does not depend on which one the game picks.
    bool at_a_start = false;
    for (const auto& s : game().PlayerPositions)
        at_a_start = at_a_start || s->transform().position() == player->transform().position();
    EXPECT_TRUE(at_a_start);
    EXPECT_EQ(host.world().find("Player_Rifle"), nullptr);
}

// A finish or checkpoint trigger placed in a level, entered by objects tagged "ParkPoint".
class level_trigger : public first_person_level {
protected:
    // The trigger belongs to level 2, so tests using it have to play that level first. Its kind
    // decides whether entering finishes the level or counts a checkpoint.
    LevelColliderScript& place(LevelColliderScript::CurrentColliderData kind) {
        engine::scene_object& gate = host.world().create_object("FinishGate", level_object(beast_mode, 2));
        gate.add_component<engine::box_collider>().set_trigger(true);
        auto& t = gate.add_component<LevelColliderScript>();
        t.LevelData = kind;
        return t;
    }
    // The name tells visitors apart in the world; the tag is what lets them set off the trigger.
    engine::collider& visitor(const char* name) {
        engine::scene_object& o = host.world().create_object(name);
        o.set_tag("ParkPoint");
        return o.add_component<engine::box_collider>();
    }
};

TEST_F(level_trigger, a_finish_in_mode_zero_at_level_two_advances_the_keys_and_wins_at_once) {
    // Level 2 is the third, so with three open it is the last open one and the count goes to 4;
    // two completed become three.
    store_int("0" + unlocked, 3);
    store_int(std::string(store_keys::Mode01LevelComplted), 2);
    play(beast_mode, 2);
    LevelColliderScript& finish = place(LevelColliderScript::CurrentColliderData::FinishLevel);
    finish.on_trigger_enter(visitor("Jeep"));
    EXPECT_EQ(PlayerPrefsHandler::GetCurrentSublevel(2), 1);
    EXPECT_EQ(mode_key(beast_mode, unlocked, 1), 4);
    EXPECT_EQ(stored(std::string(store_keys::Mode01LevelComplted)), 3);
    EXPECT_EQ(mode_key(beast_mode, level_key, 0), 3);
    EXPECT_TRUE(shown("Level_Complete_Pannel")) << "no cut-scene: the success entry runs at once";
    EXPECT_TRUE(sent("Beast_Lvl_3_Won"));
    // By now the level key reads 3, so switching off the level named by the key would hit the
    // wrong object and leave level 2 running.
    EXPECT_FALSE(level_object(beast_mode, 2)->active_self()) << "the finished level goes, not the next one";
    EXPECT_FALSE(level_object(beast_mode, 3)->active_self());

    // A different object with the same tag, so it is the trigger itself that must refuse a second
    // go: 1, 3 and 4 all have to stand.
    finish.on_trigger_enter(visitor("SecondJeep"));
    EXPECT_EQ(PlayerPrefsHandler::GetCurrentSublevel(2), 1) << "a second park point changes nothing";
    EXPECT_EQ(mode_key(beast_mode, level_key, 0), 3);
    EXPECT_EQ(mode_key(beast_mode, unlocked, 1), 4);
}

TEST_F(level_trigger, a_checkpoint_counts_a_sub_level_only_and_an_untagged_visitor_nothing) {
    play(beast_mode, 2);
    LevelColliderScript& checkpoint = place(LevelColliderScript::CurrentColliderData::IncreaseCheckPoint);
    engine::scene_object& stranger = host.world().create_object("Stranger");
    checkpoint.on_trigger_enter(stranger.add_component<engine::box_collider>());
    // The untagged visitor must not use up the trigger's single go, or the jeep after it would
    // count for nothing.
    EXPECT_TRUE(checkpoint.OnlyOnce);
    checkpoint.on_trigger_enter(visitor("Jeep"));
    EXPECT_EQ(PlayerPrefsHandler::GetCurrentSublevel(2), 1);
    // The sub-level went from 0 to 1 but the level key stays at 2, unlike with a finish trigger,
    // even though the success panel comes up here too.
    EXPECT_EQ(mode_key(beast_mode, level_key, 0), 2);
    EXPECT_TRUE(shown("Level_Complete_Pannel"));
}

} // namespace
