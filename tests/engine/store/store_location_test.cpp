/*
 * Checks how the store's path is chosen from the two environment values passed in, and that its
 * folder is created. Values go in as arguments, so the tests never touch the process environment.
 * Failure shows as an empty result plus a log line.
 */
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "engine/app/log.h"
#include "engine/store/store_location.h"
#include "store_test_dir.h"

namespace {

using engine::default_store_path;
using namespace store_test;

TEST(StoreLocation, UsesTheDataFolderAndCreatesIt) {
    temp_dir dir;
    const std::string xdg = dir.file("data");
    // Only names so far; neither folder exists until default_store_path makes it.
    const std::string home = dir.file("home");

    struct row {
        const char* name;
        const char* xdg_data_home;
        std::string expected;
    };
    const row rows[] = {
        {"absolute XDG_DATA_HOME", xdg.c_str(), xdg + "/dunmoor-game/store.kv"},
        {"relative XDG_DATA_HOME is ignored", "relative/data", home + "/.local/share/dunmoor-game/store.kv"},
        {"empty XDG_DATA_HOME", "", home + "/.local/share/dunmoor-game/store.kv"},
        {"no XDG_DATA_HOME", nullptr, home + "/.local/share/dunmoor-game/store.kv"},
    };
    for (const auto& r : rows) {
        const auto p = default_store_path(r.xdg_data_home, home.c_str());
        ASSERT_TRUE(p.has_value()) << r.name;
        EXPECT_EQ(*p, r.expected) << r.name;
        EXPECT_TRUE(std::filesystem::is_directory(std::filesystem::path(*p).parent_path())) << r.name;
        EXPECT_FALSE(exists(*p)) << "only the folder is made";
    }
}

TEST(StoreLocation, ReportsWhenNoFolderCanBeHad) {
    temp_dir dir;
    const std::string blocker = dir.file("file");
    // A regular file where a folder is needed makes creating anything below it fail, even for
    // root.
    write_bytes(blocker, to_bytes("not a folder"));

    engine::log_capture log;
    EXPECT_FALSE(default_store_path(nullptr, nullptr).has_value());
    EXPECT_FALSE(default_store_path("", "relative/home").has_value());
    EXPECT_FALSE(default_store_path(blocker.c_str(), nullptr).has_value());
    // One line for each of the three failures above: no values, a relative home, and a blocked
    // folder.
    EXPECT_EQ(log.count("store: "), 3);
}

} // namespace
