/*
 * Feeds argument lists to parse_options and script text to parse_script, then checks the parsed
 * fields or the wording of the error. Both hand a failure back as text in the result's error, so
 * an empty error is what marks success. The tests share no state and may run in any order. The
 * failure tables pair an input with a piece of the expected message: option errors are looked for
 * anywhere in the text, script errors from its first character.
 */
#include <gtest/gtest.h>

#include "app/input_script.h"
#include "app/run_options.h"

namespace {

using runner::parse_options;
using runner::parse_script;
using verb = runner::script_action::verb;

TEST(run_options, reads_every_option) {
    auto r = parse_options({"--scene", "Formula transport City Scene", "--level", "3", "--store", "/tmp/s.kv",
                            "--fresh", "--seconds", "12.5", "--fps", "30", "--input", "in.txt", "--autoplay",
                            "--dump-store", "--seed", "42", "--keep-going"});
    // Must be an ASSERT: scene, level, store and input are dereferenced below, and after an early
    // error some of them could be unset.
    ASSERT_EQ(r.error, "");
    const auto& o = r.options;
    EXPECT_EQ(*o.scene, "Formula transport City Scene");
    EXPECT_EQ(*o.level, 3);
    EXPECT_EQ(*o.store, "/tmp/s.kv");
    EXPECT_TRUE(o.fresh && o.autoplay && o.dump_store && o.keep_going);
    EXPECT_DOUBLE_EQ(o.seconds, 12.5);
    EXPECT_EQ(o.fps, 30);
    EXPECT_EQ(*o.input, "in.txt");
    EXPECT_EQ(o.seed, 42u);
}

TEST(run_options, bad_arguments_are_reported_not_guessed) {
    // The fragments stop before the range and the quoted value, so this table does not pin the
    // whole message. In the last row the number itself is fine; the error comes from the missing
    // scene, found only by looking at the options together.
    const std::vector<std::pair<std::vector<std::string>, std::string>> cases = {
        {{"--level"}, "--level needs a value"},
        {{"--level", "x"}, "--level needs a whole number"},
        {{"--level", "-1"}, "--level needs a whole number"},
        {{"--fps", "0"}, "--fps needs a whole number"},
        {{"--seconds", "-3"}, "--seconds needs a positive number"},
        {{"--seconds", "nan"}, "--seconds needs a positive number"},
        // Beyond any run's length; the frame count would not fit its counter.
        {{"--seconds", "1e300"}, "--seconds needs a positive number"},
        {{"--seed", "99999999999"}, "--seed needs a whole number"},
        {{"--scene", ""}, "--scene needs a scene name"},
        {{"--bogus"}, "unknown argument '--bogus'"},
        {{"--level", "3"}, "--level needs a scene: add --scene NAME"},
    };
    for (const auto& [args, expected] : cases) {
        auto r = parse_options(args);
        EXPECT_NE(r.error.find(expected), std::string::npos) << args.front() << ": " << r.error;
    }
}

TEST(input_script, parses_each_action_with_comments_and_names_with_spaces) {
    // Ten source lines give nine actions, since the first holds only a comment. Two actions may
    // share a time, as the pair at 1 does.
    auto r = parse_script("# a comment\n"
                          "0.5 click \"Mode_05_Pause Button\"   # trailing comment\n"
                          "1 axis Vertical 0.75\n"
                          "1 press Handbrake\n"
                          "2 hold Handbrake\n"
                          "2.5 release Handbrake\n"
                          "3 key escape down\n"
                          "4 offline\n"
                          "5 online\n"
                          "6 autoplay on\n");
    ASSERT_EQ(r.error, "");
    ASSERT_EQ(r.actions.size(), 9u);
    EXPECT_EQ(r.actions[0].what, verb::click);
    EXPECT_EQ(r.actions[0].target, "Mode_05_Pause Button");
    EXPECT_EQ(r.actions[0].line, 2);
    EXPECT_FLOAT_EQ(r.actions[1].value, 0.75f);
    EXPECT_EQ(r.actions[3].what, verb::hold);
    // Index 5 is the key line: down is stored as on, in the same field that autoplay's on uses at
    // index 8.
    EXPECT_TRUE(r.actions[5].on);
    EXPECT_EQ(r.actions[6].what, verb::offline);
    EXPECT_TRUE(r.actions[8].on);
}

TEST(input_script, scripts_the_advertising_sdk) {
    auto r = parse_script("0 ads fill rewarded-high off\n"
                          "0 ads ready off\n"
                          "1 ads show-fails \"Internal error\"\n"
                          "2 ads watch off\n");
    ASSERT_EQ(r.error, "");
    ASSERT_EQ(r.actions.size(), 4u);
    for (const auto& a : r.actions) EXPECT_EQ(a.what, verb::ads);
    // The word after ads lands in target, and the unit name or failure text in detail. The quotes
    // round a text with spaces are not part of what is stored.
    EXPECT_EQ(r.actions[0].target, "fill");
    EXPECT_EQ(r.actions[0].detail, "rewarded-high");
    EXPECT_FALSE(r.actions[0].on);
    EXPECT_EQ(r.actions[1].target, "ready");
    EXPECT_EQ(r.actions[2].target, "show-fails");
    EXPECT_EQ(r.actions[2].detail, "Internal error");
    EXPECT_EQ(r.actions[3].target, "watch");
    EXPECT_FALSE(r.actions[3].on);
}

TEST(run_options, each_range_takes_its_ends_and_refuses_one_past_them) {
    struct edge {
        std::vector<std::string> args;
        bool good;
    };
    // Rows come in pairs about a limit: 999 passes and 1000 fails for a level, and 4294967295, the
    // largest 32-bit unsigned value, passes for a seed while the next number fails. A seed
    // narrowed to 32 bits before its check would turn 4294967296 into 0 and wrongly pass. The
    // level rows carry a scene so that only the range can refuse them.
    const std::vector<edge> edges = {
        {{"--scene", "S", "--level", "0"}, true},
        {{"--scene", "S", "--level", "999"}, true},
        {{"--scene", "S", "--level", "1000"}, false},
        {{"--fps", "1"}, true},
        {{"--fps", "1000"}, true},
        {{"--fps", "1001"}, false},
        {{"--seed", "0"}, true},
        {{"--seed", "4294967295"}, true},
        {{"--seed", "4294967296"}, false},
        {{"--seconds", "10000000"}, true},
        {{"--seconds", "10000001"}, false},
        {{"--seconds", "0"}, false},
        {{"--store", ""}, false},
        {{"--input", "-"}, true},
        {{"--input"}, false},
        {{"--fps", "12x"}, false},
    };
    for (const auto& [args, good] : edges) {
        const auto r = parse_options(args);
        // The last argument labels a failure; it is the value under test, or the option itself
        // where the value is missing.
        EXPECT_EQ(r.error.empty(), good) << args[args.size() - 1] << ": " << r.error;
    }
    // Being accepted is not enough: the value must also arrive unchanged. A lone dash looks like
    // the start of an option yet is kept as the input's name.
    EXPECT_EQ(*parse_options({"--input", "-"}).options.input, "-");
    EXPECT_EQ(parse_options({"--seed", "4294967295"}).options.seed, 4294967295u);
}

TEST(run_options, the_first_bad_argument_stops_the_reading) {
    // A value is taken as it comes, even one that looks like an option; what follows an error is not read.
    const auto r = parse_options({"--input", "--fresh", "--fps", "0", "--autoplay"});
    // The input option swallows the next word whatever it is, so the fresh switch is never seen.
    // Reading then halts at the frame rate of 0, before autoplay. What was read ahead of the error
    // stays in the result.
    EXPECT_EQ(*r.options.input, "--fresh");
    EXPECT_FALSE(r.options.fresh);
    EXPECT_EQ(r.error, "--fps needs a whole number from 1 to 1000, not '0'");
    EXPECT_FALSE(r.options.autoplay);
    // The refused 0 was not stored; 60 is what the field holds when no valid rate was given.
    EXPECT_EQ(r.options.fps, 60);
    // Short help is a switch like the long one, and switches take no value.
    const auto h = parse_options({"-h", "--list"});
    EXPECT_EQ(h.error, "");
    EXPECT_TRUE(h.options.help && h.options.list);
}

TEST(run_options, list_and_help_stand_alone) {
    EXPECT_TRUE(parse_options({"--list"}).options.list);
    // --level without a scene is no error when nothing is played.
    EXPECT_EQ(parse_options({"--list", "--level", "2"}).error, "");
    const std::string help = runner::usage();
    // A sample from each part of the help: options, controls, key names and ads commands. Only
    // their presence is checked, so the text round them can be reworded freely, but dropping one
    // of these names fails the test.
    for (const char* word : {"--keep-going", "--list", "Handbrake", "Vertical", "left_shift", "a..z", "mouse0",
                             "ads fill", "show-fails", "rewarded-middle"})
        EXPECT_NE(help.find(word), std::string::npos) << word;
}

TEST(input_script, a_malformed_line_names_its_number) {
    // Blank lines count towards the number, so two of them put the faulty line at 3. Times may not
    // decrease: 1 after 2 is refused, and the error names the later line. Some messages are cut
    // short here, so a row fixes only the beginning of what the user reads.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"1 click\n", "line 1: click needs an object name"},
        {"\n\nsoon click x\n", "line 3: expected a time"},
        {"2 click a\n1 click b\n", "line 2: time goes backwards"},
        {"1 axis Vertical\n", "line 1: axis needs a control and a number"},
        {"1 axis Vertical 1e300\n", "line 1: axis needs a control and a number"},
        {"1 key space sideways\n", "line 1: key needs a key code and down or up"},
        {"1 key spacebar down\n", "line 1: unknown key code 'spacebar'"},
        {"1 jump\n", "line 1: unknown action 'jump'"},
        {"1 offline now\n", "line 1: offline takes nothing more"},
        // Names the valid ones, so a typo is mended at once.
        {"1 axis Throttle 1\n", "line 1: unknown axis 'Throttle'; the axes are Horizontal, Vertical"},
        {"1 press Brake\n", "line 1: unknown button 'Brake'; the buttons are Handbrake"},
        {"1 key spacebar down\n", "line 1: unknown key code 'spacebar'; the keys are backspace, tab"},
        {"1 click pause button\n", "line 1: extra words after click pause: 'button' (quote a name with spaces"},
        {"1 click \"pause button\" now\n", "line 1: extra words after click \"pause button\": 'now'"},
        {"1 click \"pause button\n", "line 1: click's quoted name has no closing quote"},
        {"1 click \"\"\n", "line 1: click needs an object name"},
        {"1 ads refill x on\n", "line 1: ads needs fill UNIT on|off, ready on|off, adapter NAME on|off, show-fails TEXT or watch on|off"},
        {"1 ads adapter x maybe\n", "line 1: ads needs adapter NAME on|off"},
        {"1 slider Sensitivity\n", "line 1: slider needs an object name and a number"},
        {"1 slider Sensitivity loud\n", "line 1: slider needs an object name and a number"},
        {"1 slider \"Music slider 0.5\n", "line 1: slider: click's quoted name has no closing quote"},
        {"1 ads fill on\n", "line 1: ads needs fill UNIT on|off"},
        {"1 ads watch maybe\n", "line 1: ads needs"},
        {"1 ads show-fails\n", "line 1: ads needs"},
    };
    for (const auto& [text, expected] : cases) {
        auto r = parse_script(text);
        // With a start position of 0, rfind can match only at the very beginning, so this is a
        // prefix test: 0 on a match, npos otherwise.
        EXPECT_EQ(r.error.rfind(expected, 0), 0u) << r.error;
        // An error leaves no actions at all, even those read before it: in the row where time goes
        // backwards, the first line was valid and is still dropped.
        EXPECT_TRUE(r.actions.empty());
    }
}

} // namespace
