// What a player sees, in the trace: texts on screen, the hunter's health and death, every object switched (asked
// for), and the verbs that move a slider and one ad adapter.
#include <gtest/gtest.h>

#include <string>

#include "app/text_watch.h"
#include "game_run_fixture.h"

namespace {

using support::count;

// TEST_F takes the suite's name from the fixture class, so this empty type groups the tests under
// their own name while reusing game_run's set-up and run helper.
struct runner_view : support::game_run {};

// The first-person menu past its first-start tutorial.
runner::run_options first_person_menu(double seconds) {
    runner::run_options o;
    o.scene = "MainMenu";
    // A fresh store matters where a test runs the same options twice: the second run must not
    // begin with what the first one saved.
    o.fresh = true;
    o.seconds = seconds;
    o.dump_store = true;
    o.stored = {{"PP_Tutorial", 1}};
    return o;
}

TEST(text_watch, quotes_and_line_breaks_stay_on_one_line) {
    EXPECT_EQ(runner::text_watch::quoted("00:59"), "\"00:59\"");
    // The carriage return and line feed together become one backslash and the letter n, while
    // quotes and backslashes each gain a backslash. A raw line break here would split one trace
    // entry into two lines.
    EXPECT_EQ(runner::text_watch::quoted("say \"hi\"\r\nback\\slash"), "\"say \\\"hi\\\"\\nback\\\\slash\"");
}

TEST_F(runner_view, the_countdown_s_text_is_written_each_time_it_changes_and_not_in_between) {
    runner::run_options o = support::level("Formula transport City Scene", 0);
    o.autoplay = false;
    o.seconds = 3.5;
    const auto r = run(o);
    EXPECT_NE(r.out.find("text Mode_05_Counter_Time_Text \"01:30\""), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("text Mode_05_Counter_Time_Text \"01:28\""), std::string::npos) << r.out;
    // One line per second shown, not one per frame.
    EXPECT_EQ(count(r.out, "text Mode_05_Counter_Time_Text \"01:29\""), 1) << r.out;
    // In 3.5 seconds the clock passes through only a handful of values, so six leaves a little
    // room. Writing on every frame would give about 210 lines at 60 frames a second.
    EXPECT_LE(count(r.out, "text Mode_05_Counter_Time_Text"), 6) << r.out;
}

TEST_F(runner_view, a_hunt_shows_the_hunter_s_health_and_a_still_hunter_dies_once) {
    runner::run_options o = support::level("GamePlay", 0);
    o.autoplay = false; // he stands where he spawned; the herd comes to him
    // Playing on past a result leaves time for a repeated death line to turn up, which the count
    // of one would then catch.
    o.keep_going = true;
    o.seconds = 120;
    const auto r = run(o);
    EXPECT_NE(r.out.find("player health "), std::string::npos) << r.out;
    EXPECT_EQ(count(r.out, "player dead"), 1) << r.out;
    EXPECT_NE(r.out.find("player health 0"), std::string::npos) << r.out;
    // Compares first occurrences, so it relies on the checks above having found both lines: health
    // must reach 0 in the trace before the death is written.
    EXPECT_LT(r.out.find("player health 0"), r.out.find("player dead"));
    // The hunt's texts are on screen too.
    EXPECT_NE(r.out.find(" text "), std::string::npos) << r.out;
}

TEST_F(runner_view, every_switched_object_is_written_only_when_asked_for) {
    runner::run_options o = first_person_menu(2);
    const std::string script = "0.5 click SettingsButton\n1.0 click SettingsBack\n";
    const auto plain = run(o, script);
    // The only difference between the two runs, so any object lines in the second come from this
    // request.
    o.traces = {"objects"};
    const auto asked = run(o, script);
    // A panel is written either way; the objects that are no panel only when asked for.
    EXPECT_EQ(count(plain.out, " object "), 0) << plain.out;
    EXPECT_NE(asked.out.find("object SettingsPanel on"), std::string::npos) << asked.out;
    EXPECT_NE(asked.out.find("object SettingsPanel off"), std::string::npos) << asked.out;
    EXPECT_NE(plain.out.find("panel SettingsPanel on"), std::string::npos) << plain.out;
    EXPECT_NE(asked.out.find("object Main_Screen_Panel off"), std::string::npos) << asked.out;
    // A child switched with its parent is not itself switched.
    EXPECT_EQ(count(asked.out, "object SoundSlider"), 0) << asked.out;
}

TEST_F(runner_view, a_slider_moved_by_the_script_runs_its_listeners) {
    // The settings panel has to be opened first, because a slider on a hidden panel is missed. The
    // last action names a slider that does not exist and should leave only a traced miss.
    const auto r = run(first_person_menu(2), "0.5 click SettingsButton\n1.0 slider SensitivitySlider 42\n1.2 slider NoSuchSlider 1\n");
    EXPECT_NE(r.out.find("input slider SensitivitySlider 42"), std::string::npos) << r.out;
    // Shows that the listeners ran: the script names just the slider, and this key is stored in
    // answer to its move.
    EXPECT_NE(r.out.find("store PP_Sensitiivty=42"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("input slider NoSuchSlider missed"), std::string::npos) << r.out;
}

TEST_F(runner_view, a_slider_on_a_hidden_panel_is_missed) {
    const auto r = run(first_person_menu(1), "0.5 slider SensitivitySlider 42\n");
    EXPECT_NE(r.out.find("input slider SensitivitySlider missed"), std::string::npos) << r.out;
    // Searched without the word store in front, so it covers the dump at the end of the run as
    // well as the trace line.
    EXPECT_EQ(r.out.find("PP_Sensitiivty=42"), std::string::npos) << r.out;
}

TEST_F(runner_view, one_ad_adapter_switched_off_is_reported_at_initialisation_and_the_others_stay) {
    runner::run_options o = support::from_the_splash(0.5);
    // Both actions are timed at 0 so that they are applied at the start of the run, ahead of the
    // initialisation message looked for below.
    const auto r = run(o, "0 ads adapter default off\n0 ads adapter second on\n");
    EXPECT_NE(r.out.find("input ads adapter default off"), std::string::npos) << r.out;
    EXPECT_EQ(r.out.find("Adapter: default is initialized."), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("second"), r.out.find("input ads adapter second on")) << r.out;
}

} // namespace

#include "engine/core/scene_object.h"
#include "engine/ui/ui_text.h"
#include "session_on.h"

namespace {

TEST(text_watch, a_text_shown_again_is_written_again_and_a_hidden_change_is_not) {
    support::session_on s("GamePlayParkingMode", 0);
    s.frames(2);
    engine::scene_object& probe = s.world().create_object("Probe");
    auto& label = probe.add_component<engine::ui_text>(std::string("ready"));
    s.frames(2);
    EXPECT_EQ(s.lines("text Probe \"ready\""), 1);
    probe.set_active(false);
    // Changed while the object is off, and two frames pass before it is shown again, so a watch
    // that ignored visibility would write the line.
    label.set_text("steady");
    s.frames(2);
    EXPECT_EQ(s.lines("text Probe \"steady\""), 0) << "nobody sees a hidden text change";
    // Put back to the last text written before the object is shown. A watch comparing only texts
    // would see no change and stay silent.
    label.set_text("ready");
    probe.set_active(true);
    s.frames(2);
    // The count runs over the whole session: one line from the first showing and one from this
    // one.
    EXPECT_EQ(s.lines("text Probe \"ready\""), 2) << "shown again, the same text is written again";
}

} // namespace
