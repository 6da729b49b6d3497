// Reading the runner's input script from a file: what cannot be read stops the run before it starts.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "app/input_script.h"
#include "support/test_folder.h"

namespace {

namespace fs = std::filesystem;

class input_script_file : public ::testing::Test {
protected:
    // Returns the full path, since the error messages under test quote it.
    std::string write(const std::string& name, const std::string& text) {
        const fs::path p = dir_ / name;
        // The temporary stream closes at the end of this statement, so the text is on disk before
        // the path is handed to the reader.
        std::ofstream(p) << text;
        return p.string();
    }
    support::test_folder folder_{"input_script"};
    // Bound to the path inside `folder_`, which therefore has to be declared first.
    const fs::path& dir_ = folder_.path();
};

TEST_F(input_script_file, an_empty_file_is_a_script_with_nothing_to_do) {
    const auto r = runner::read_script_file(write("empty.txt", ""));
    EXPECT_EQ(r.error, "");
    EXPECT_TRUE(r.actions.empty());
}

TEST_F(input_script_file, a_good_file_gives_its_actions) {
    // The last line has no newline and must still count as an action.
    const auto r = runner::read_script_file(write("s.txt", "# start\n1 offline\n2 online"));
    EXPECT_EQ(r.error, "");
    ASSERT_EQ(r.actions.size(), 2u);
    EXPECT_EQ(r.actions[1].line, 3);
}

TEST_F(input_script_file, a_missing_file_or_a_folder_is_refused) {
    // On some systems a folder opens like a file and fails only when read, so it is tried besides
    // the missing path.
    for (const fs::path& p : {dir_ / "missing.txt", dir_}) {
        const auto r = runner::read_script_file(p.string());
        EXPECT_NE(r.error.find("cannot read the input script " + p.string()), std::string::npos) << r.error;
        EXPECT_TRUE(r.actions.empty());
    }
}

TEST_F(input_script_file, a_malformed_line_names_the_file_and_the_line) {
    const std::string p = write("bad.txt", "1 offline\n2 jump\n");
    const auto r = runner::read_script_file(p);
    EXPECT_EQ(r.error, p + ": line 2: unknown action 'jump'");
    // The good first line is dropped as well: a script is taken whole or not at all.
    EXPECT_TRUE(r.actions.empty());
}

TEST_F(input_script_file, a_dash_reads_the_script_from_standard_input) {
    std::istringstream in("0.5 click AgreeButton\n1 axis Vertical 1\n");
    const auto r = runner::read_script("-", in);
    EXPECT_EQ(r.error, "");
    ASSERT_EQ(r.actions.size(), 2u);
    EXPECT_EQ(r.actions[0].target, "AgreeButton");

    std::istringstream bad("1 jump\n");
    // There is no path to name here, so the message says "standard input" in its place.
    EXPECT_EQ(runner::read_script("-", bad).error, "standard input: line 1: unknown action 'jump'");
    // Any other path is a file; standard input is left alone.
    std::istringstream untouched("1 offline\n");
    // The stream holds offline and the file online, so the verb shows which of the two was read.
    EXPECT_EQ(runner::read_script(write("s.txt", "1 online\n"), untouched).actions.front().what,
              runner::script_action::verb::online);
}

} // namespace
