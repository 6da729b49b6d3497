// The runner's lines of the hunter's HUD, crosshair, grenades and scope: the built-in hunter's hunt shows the gun
// on the HUD, its ammunition falling and the crosshair's marks; a script throws a grenade in the wolves' path and
// the trace names each wolf caught with its band and damage, and the kill; a script unlocks the sniper and zooms,
// and the scope fades in and out. "Fire" is a button the script may press.
#include <gtest/gtest.h>

#include <string>

#include "app/controls.h"
#include "game_run_fixture.h"

namespace {

using support::count;

class first_person_hud_run : public support::game_run {};

TEST_F(first_person_hud_run, the_built_in_hunter_s_hunt_shows_the_hud_and_the_crosshair_marks) {
    const support::run_output r = run(support::level("GamePlay", 0));
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.out.find("hud weapon Rifle\n"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("hud ammo 30/120\n"), std::string::npos);
    EXPECT_NE(r.out.find("hud fire mode Free\n"), std::string::npos);
    EXPECT_NE(r.out.find("hud ammo 29/120\n"), std::string::npos) << "the first shot";
    // A reload lowers the reserve, so the first shot from the next magazine reads another pair and
    // does not add to this count.
    EXPECT_EQ(count(r.out, "hud ammo 29/120\n"), 1) << "a text that stays is not traced again";
    EXPECT_GE(count(r.out, "crosshair enemy on\n"), 1);
    // Equal counts mean that no hit mark was still showing when the run ended.
    EXPECT_EQ(count(r.out, "crosshair hit on\n"), count(r.out, "crosshair hit off\n"));
    EXPECT_EQ(count(r.out, "crosshair kill on\n"), 1) << "the lion's kill";
    EXPECT_NE(r.out.find("result: success"), std::string::npos);
}

TEST_F(first_person_hud_run, a_grenade_thrown_in_the_wolves_path_kills_one_and_names_each_band) {
    runner::run_options o;
    o.scene = "GamePlay";
    o.level = 1;
    o.fresh = true;
    // The third slot holds the grenade, thrown at 50.5 while the script alone acts; the first slot
    // is taken back before autoplay hands the rest of the hunt to the built-in hunter.
    const support::run_output r = run(o, "45   key digit3 down\n"
                                         "45.1 key digit3 up\n"
                                         "50.5 press Fire\n"
                                         "54   key digit1 down\n"
                                         "54.1 key digit1 up\n"
                                         "55   autoplay on\n");
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.out.find("weapon switch Frag\n"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("hud weapon Frag\n"), std::string::npos);
    EXPECT_NE(r.out.find("grenade throw Frag 2\n"), std::string::npos);
    EXPECT_NE(r.out.find("hud grenade Frag 2\n"), std::string::npos);
    EXPECT_EQ(count(r.out, "grenade explode Frag Grenade at "), 1);
    // The distances are matched to the hundredth, so a change to the throw's time, its flight or
    // the wolves' paths changes these lines. Band 0 is the near one: 150 damage at 0.98 kills,
    // while 25 at 6.59 in band 2 does not.
    EXPECT_NE(r.out.find("grenade hit BeastLevel_1_Wolf_1 distance 0.98 band 0 damage 150\n"), std::string::npos);
    EXPECT_NE(r.out.find("grenade hit BeastLevel_1_Wolf_0 distance 6.59 band 2 damage 25\n"), std::string::npos);
    EXPECT_NE(r.out.find("grenade kill BeastLevel_1_Wolf_1\n"), std::string::npos);
    EXPECT_EQ(count(r.out, "grenade kill "), 1) << "the farther wolf lives on";
    // The first word tells what killed: "grenade kill" for the near wolf, "weapon kill" for this
    // one, which the gun must finish.
    EXPECT_NE(r.out.find("weapon kill BeastLevel_1_Wolf_0\n"), std::string::npos) << "the hunter finishes it";
    EXPECT_NE(r.out.find("result: success"), std::string::npos);
}

TEST_F(first_person_hud_run, the_sniper_s_scope_fades_in_and_out_with_the_zoom) {
    runner::run_options o;
    o.fresh = true;
    o.seconds = 30;
    o.keep_going = true;
    // The clicks go from the splash through the menus to the gun picker. It opens on the rifle,
    // number 0, and two clicks to the right reach number 2, the sniper, which the ad button
    // unlocks before play. The first Zoom press, at 25, opens the scope and the second, at 27,
    // closes it.
    const support::run_output r = run(o, "0.5   click AgreeButton\n"
                                         "9.5   click FirstPersonGameButton\n"
                                         "10    click EndTutorialButton\n"
                                         "10.5  click PlayButton\n"
                                         "11    click BeastForestButton\n"
                                         "11.5  click BeastLevel_0\n"
                                         "12    click GunRightButton\n"
                                         "12.5  click GunRightButton\n"
                                         "13    click GunAdButton\n"
                                         "14    click GunPlayButton\n"
                                         "25    press Zoom\n"
                                         "27    press Zoom\n");
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.out.find("weapon switch Sniper\n"), std::string::npos) << r.out;
    // These are the first places of each line; the count of "sight on" below shows that there was
    // one zoom, so they belong together.
    const auto on = r.out.find("sight on\n");
    const auto clear = r.out.find("sight clear\n");
    const auto off = r.out.find("sight off\n");
    ASSERT_NE(on, std::string::npos) << r.out;
    ASSERT_NE(clear, std::string::npos);
    ASSERT_NE(off, std::string::npos);
    EXPECT_LT(on, clear);
    EXPECT_LT(clear, off);
    // The trace's time leads each line: the fade in takes its 0.25 s, not a frame.
    auto time_of = [&](std::size_t at) { return std::stod(r.out.substr(r.out.rfind('\n', at) + 1, 12)); };
    // time_of goes back to the newline before the match and reads the number after it; on the very
    // first line npos + 1 wraps to 0, which is the right start as well. The bound of 0.15 lies
    // below the fade's 0.25 to leave room for frame steps, yet far above a single frame.
    EXPECT_GT(time_of(clear) - time_of(on), 0.15);
    EXPECT_EQ(count(r.out, "sight on\n"), 1);
    // The trailing space matches each traced crosshair line, whatever its mark, over the menus and
    // the hunt alike.
    EXPECT_EQ(r.out.find("crosshair "), std::string::npos) << "the sniper carries no crosshair";
}

TEST_F(first_person_hud_run, the_script_presses_fire_and_the_quick_action_keys) {
    EXPECT_TRUE(runner::is_button("Fire"));
    // This is parsed and never run, so it shows that the key names are accepted, not what the keys
    // do.
    const auto parsed = runner::parse_script("1 press Fire\n2 key t down\n2.1 key t up\n3 key b down\n3.1 key b up\n");
    EXPECT_EQ(parsed.error, "");
    // No button has this name: a grenade is thrown with Fire while it is in hand, as in the
    // wolves' test.
    EXPECT_NE(runner::parse_script("1 press Throw\n").error, "");
}

} // namespace
