#pragma once
// Runs the runner in-process on a store in the test's own folder and keeps its status and output.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>

#include "app/game_run.h"
#include "app/input_script.h"
#include "support/test_folder.h"

namespace support {

struct run_output {
    int status;
    std::string out, err;
};

class game_run : public ::testing::Test {
protected:
    run_output run(runner::run_options o, const std::string& script = {}) {
        o.store = (dir_ / "store.kv").string();
        auto parsed = runner::parse_script(script);
        EXPECT_EQ(parsed.error, "");
        std::ostringstream out, err;
        const int status = runner::run_game(o, parsed.actions, out, err);
        return {status, out.str(), err.str()};
    }
    support::test_folder folder_{"game_run"};
    const std::filesystem::path& dir_ = folder_.path();
};

// A level of a scene on a fresh store, with the built-in player and the store's dump.
inline runner::run_options level(const char* scene, int n) {
    runner::run_options o;
    o.scene = scene;
    o.level = n;
    o.fresh = true;
    o.autoplay = true;
    o.dump_store = true;
    return o;
}

// From the splash on a fresh store for `seconds`, with the store's dump.
inline runner::run_options from_the_splash(double seconds) {
    runner::run_options o;
    o.fresh = true;
    o.seconds = seconds;
    o.dump_store = true;
    return o;
}

// How often the text occurs in the output.
inline int count(const std::string& out, const std::string& text) {
    int n = 0;
    for (auto at = out.find(text); at != std::string::npos; at = out.find(text, at + 1)) ++n;
    return n;
}

} // namespace support
