// The runner's scripts in the camp of the first beast hunt (the README's two samples): the hunter drops his rifle
// and loots it back, tops his reserve up from an ammunition box after a spent magazine, carries a crate and throws
// it, heals from a health kit after the lion's bites; and falls off the lookout, limp, and gets up.
#include <gtest/gtest.h>

#include <cstdint>
#include <sstream>
#include <string>

#include "app/game_run.h"
#include "app/input_script.h"
#include "support/test_folder.h"

namespace {

// Plays one script in a fresh camp and returns the whole trace. Failures are reported with EXPECT,
// since ASSERT returns without a value and does not compile in a function that returns a string;
// the caller's checks therefore still run on whatever trace there is.
std::string run_script(const std::string& script, double seconds) {
    // Declared first so that it outlives the run, whose store file lies inside it.
    support::test_folder folder{"camp_run"};
    runner::run_options o;
    o.fresh = true;
    o.scene = "GamePlay";
    o.level = 0;
    o.seconds = seconds;
    o.seed = 1; // the hunter starts at the camp's south-east corner (6, 0, -6), looking north
    o.store = (folder.path() / "store.kv").string();
    const auto parsed = runner::parse_script(script);
    EXPECT_EQ(parsed.error, "");
    std::ostringstream out, err;
    EXPECT_EQ(runner::run_game(o, parsed.actions, out, err), 0) << err.str();
    return out.str();
}

bool has(const std::string& trace, const std::string& line) { return trace.find(line) != std::string::npos; }

// Before a line, in the trace's order.
bool before(const std::string& trace, const std::string& first, const std::string& then) {
    // Looks from the first place of one line for the other, wherever else either may stand: in a
    // trace "x y x" both x before y and y before x hold. A missing first line gives false.
    const auto a = trace.find(first);
    return a != std::string::npos && trace.find(then, a) != std::string::npos;
}

TEST(camp_run, the_hunter_drops_and_loots_his_rifle_tops_up_his_ammunition_throws_a_crate_and_heals) {
    // The script steers blind: turns and walks are nothing but an axis held for a time, fitted to
    // the start that seed 1 gives. Another start, look speed or walking speed would make the later
    // steps miss their targets. Looks are undone by equal times, as "Mouse Y" at -1 from 6.5 to
    // 6.98 and at 1 from 8 to 8.48, 0.48 s each. The long gap after 27.5 leaves the lion time to
    // bite before the walk to the health kit.
    const std::string trace = run_script("5     press Drop\n"
                                         "6     axis \"Mouse X\" -1\n"
                                         "6.2   axis \"Mouse X\" 0\n"
                                         "6.2   axis Vertical 1\n"
                                         "6.4   axis Vertical 0\n"
                                         "6.5   axis \"Mouse Y\" -1\n"
                                         "6.98  axis \"Mouse Y\" 0\n"
                                         "7.3   press \"Loot Weapon\"\n"
                                         "8     axis \"Mouse Y\" 1\n"
                                         "8.48  axis \"Mouse Y\" 0\n"
                                         "8.6   hold Shoot\n"
                                         "13.15 release Shoot\n"
                                         "13.6  press Reload\n"
                                         "17    axis \"Mouse X\" -1\n"
                                         "18.28 axis \"Mouse X\" 0\n"
                                         "18.4  axis Vertical 1\n"
                                         "19.75 axis Vertical 0\n"
                                         "19.78 axis \"Mouse X\" -1\n"
                                         "19.92 axis \"Mouse X\" 0\n"
                                         "19.95 axis \"Mouse Y\" -1\n"
                                         "20.5  axis \"Mouse Y\" 0\n"
                                         "21    axis \"Mouse X\" 1\n"
                                         "22.6  axis \"Mouse Y\" 1\n"
                                         "22.73 axis \"Mouse X\" 0\n"
                                         "23.1  axis \"Mouse Y\" 0\n"
                                         "23.25 axis Vertical 1\n"
                                         "24.47 axis Vertical 0\n"
                                         "24.6  axis \"Mouse Y\" -1\n"
                                         "25.46 axis \"Mouse Y\" 0\n"
                                         "25.6  press F\n"
                                         "26    axis \"Mouse Y\" 1\n"
                                         "26.86 axis \"Mouse Y\" 0\n"
                                         "27.5  press Shoot\n"
                                         "70    axis \"Mouse X\" 1\n"
                                         "72.14 axis \"Mouse X\" 0\n"
                                         "72.2  axis Vertical 1\n"
                                         "73.35 axis Vertical 0\n"
                                         "73.45 axis \"Mouse X\" -1\n"
                                         "73.64 axis \"Mouse X\" 0\n"
                                         "73.7  axis \"Mouse Y\" -1\n"
                                         "74.2  axis \"Mouse Y\" 0\n",
                                         76);
    // The walk after the reload is timed for a box at this very spot.
    EXPECT_TRUE(has(trace, "spawn spawned Rifle Ammo Stand at -4.00 0.00 -8.00 item Rifle Ammo")) << trace;
    // The hunter still stands at (6, 0, -6) looking north, so the rifle appears one unit ahead of
    // him, z going from -6 to -5, and 1.60 up.
    EXPECT_TRUE(has(trace, "drop Rifle as Rifle Drop at 6.00 1.60 -5.00")) << trace;
    EXPECT_TRUE(before(trace, "drop Rifle as Rifle Drop", "loot Rifle Drop weapon Rifle")) << trace;
    // The trigger is held from 8.6 to 13.15 so that the magazine runs empty. The reload then takes
    // a full 30 from the reserve: 120 - 30 = 90.
    EXPECT_TRUE(before(trace, "weapon dry Rifle", "weapon reload Rifle 30/90")) << trace;
    EXPECT_TRUE(before(trace, "weapon reload Rifle 30/90", "loot Rifle Ammo ammo 30 Rifle 30/120"))
        << "30 rounds into a reserve of 90: " << trace;
    // With the crate in his hands, the Shoot press at 27.5 throws it.
    EXPECT_TRUE(before(trace, "grab grabbed Crate_2", "grab thrown Crate_2")) << trace;
    // The bites must come first: at full health the kit would have nothing to restore. Here 50 +
    // 50 gives 100.
    EXPECT_TRUE(before(trace, "player health 50", "loot Camp Health Kit health 50 health 100")) << trace;
    EXPECT_TRUE(before(trace, "loot Camp Health Kit", "player health 100")) << trace;
}

TEST(camp_run, a_fall_off_the_lookout_throws_the_hunter_limp_and_he_gets_up) {
    // The two turns last 1.114 s each in opposite directions, so the hunter faces north again for
    // the second walk, the one that takes him over the edge. The run goes on 3.5 s after that walk
    // ends, to let him get up.
    const std::string trace = run_script("5     axis \"Mouse X\" -1\n"
                                         "6.114 axis \"Mouse X\" 0\n"
                                         "6.2   axis Vertical 1\n"
                                         "9.7   axis Vertical 0\n"
                                         "10    axis \"Mouse X\" 1\n"
                                         "11.114 axis \"Mouse X\" 0\n"
                                         "11.2  axis Vertical 1\n"
                                         "15.5  axis Vertical 0\n",
                                         19);
    // The pattern stops after x and the height, leaving z open. He started at x 6 and height 0, so
    // this shows both the walk west and the climb.
    EXPECT_TRUE(has(trace, "player -18.2 7.0 ")) << "on the rock: " << trace;
    EXPECT_TRUE(before(trace, "ragdoll limp Player_Rifle", "ragdoll getting up Player_Rifle")) << trace;
    // Together with the check above this chains the three stages through the middle one. "ragdoll
    // up" is not found inside "ragdoll getting up", so the last stage needs a line of its own.
    EXPECT_TRUE(before(trace, "ragdoll getting up Player_Rifle", "ragdoll up Player_Rifle")) << trace;
    EXPECT_FALSE(has(trace, "player health")) << "the body took the fall: " << trace;
}

} // namespace
