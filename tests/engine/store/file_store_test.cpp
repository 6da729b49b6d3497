/*
 * Runs a file_store against a real folder per test and checks what reaches the disk and when.
 * Tests that count or bend file calls hand the store a scripted_file_system through a shared_ptr,
 * so the test can still script it and read its counters while the store uses it. Files are mostly
 * read back with saved(), which works while the store under test is still open. A store is closed
 * by ending its scope, and several tests depend on that point.
 */
#include <algorithm>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/store/file_store.h"
#include "scripted_file_system.h"
#include "store_file_bytes.h"
#include "store_test_dir.h"

namespace {

using engine::file_store;
using engine::load_source;
using engine::store_entry;
using namespace store_test;

class FileStore : public ::testing::Test {
protected:
    // Must stay before `path`: members are initialised in declaration order and `path` is built
    // from `dir`.
    temp_dir dir;
    std::string path = dir.file("store.kv");
};

TEST_F(FileStore, DefaultsAndReadsWriteNothingToDisk) {
    {
        file_store store(path);
        EXPECT_EQ(store.loaded_from(), load_source::defaults);
        EXPECT_EQ(store.get_int("UnlockedLevels", 0), 0);
        EXPECT_EQ(store.get_float("MusicVolume", 0.7f), 0.7f);
        EXPECT_EQ(store.get_text("LastRewardTime", ""), "");
        EXPECT_FALSE(store.has_key("UnlockedLevels"));
        store.end_of_frame();
        EXPECT_TRUE(store.flush());
    }
    // Checked once the store is gone: the lock file stays behind, empty, and neither
    // end_of_frame() nor flush() made a store.kv.
    EXPECT_EQ(dir.names(), (std::vector<std::string>{"store.kv.lock"})) << "only the run's lock";
    EXPECT_TRUE(read_bytes(dir.file("store.kv.lock")).empty());
}

TEST_F(FileStore, AllTypesAndOddKeysSurviveARestart) {
    // The explicit lengths keep the bytes after an embedded NUL; without the 7 that key would end
    // at "nul".
    const std::vector<store_entry> written = {
        {"", -1},
        {std::string("nul\0key", 7), -0.0f},
        {"Coins", 1234},
        {"LastRewardTime", std::string("2024-05-01T10:00:00.0000000+00:00")},
        {"PP_Sensitiivty", 70.0f},
        {"a=b", std::string("x=y")},
        {"empty text", std::string()},
        {"line\nbreak", std::string("two\nlines\r\n")},
        {"max", std::numeric_limits<std::int32_t>::max()},
        {"min", std::numeric_limits<std::int32_t>::min()},
        {"nan", std::numeric_limits<float>::quiet_NaN()},
        {"tiny", 1e-27f},
        {"\xff\xfe", std::string("\x80\x00\x01", 3)},
    };
    {
        // This scope closes the first store before the second opens the same path, so the values
        // below come from disk.
        file_store store(path);
        for (const auto& e : written) {
            if (const auto* i = std::get_if<std::int32_t>(&e.value))
                store.set_int(e.key, *i);
            else if (const auto* f = std::get_if<float>(&e.value))
                store.set_float(e.key, *f);
            else
                store.set_text(e.key, std::get<std::string>(e.value));
        }
        ASSERT_TRUE(store.flush());
    }
    // entries() is expected in key order. std::string compares bytes as unsigned, so "" comes
    // first and "\xff\xfe" last.
    auto sorted = written;
    std::sort(sorted.begin(), sorted.end(), [](const auto& a, const auto& b) { return a.key < b.key; });

    file_store again(path);
    EXPECT_EQ(again.loaded_from(), load_source::main);
    const auto read = again.entries();
    ASSERT_EQ(read.size(), sorted.size());
    for (std::size_t i = 0; i < read.size(); ++i) {
        EXPECT_EQ(read[i].key, sorted[i].key) << i;
        // Plain == would fail on the NaN entry, which never equals itself, and would miss -0.0f
        // coming back as 0.0f.
        EXPECT_TRUE(engine::same_value(read[i].value, sorted[i].value)) << "key " << engine::printable(read[i].key);
    }
    EXPECT_EQ(again.get_text("a=b", ""), "x=y");
    EXPECT_EQ(again.get_int("Coins", 0), 1234);
    EXPECT_FALSE(again.dirty());
}

TEST_F(FileStore, SetsAreCoalescedIntoOneWriteAtEndOfFrame) {
    auto files = std::make_shared<scripted_file_system>();
    file_store store(path, files);
    for (int i = 0; i < 100; ++i) {
        store.set_int("Currency", i);
        store.set_float("PP_Sound", static_cast<float>(i) / 100.0f);
    }
    EXPECT_FALSE(exists(path)) << "a set alone must not write";
    // create_new serves as the count of saves: 200 sets give 0 calls before the frame ends and 1
    // after it.
    EXPECT_EQ(files->calls(fs_call::create_new), 0);

    store.end_of_frame();
    EXPECT_EQ(files->calls(fs_call::create_new), 1);
    EXPECT_FALSE(store.dirty());

    store.end_of_frame();
    store.set_int("Currency", 99); // the value it already holds
    store.end_of_frame();
    EXPECT_TRUE(store.flush());
    EXPECT_EQ(files->calls(fs_call::create_new), 1) << "nothing changed, nothing to write";

    EXPECT_EQ(saved(path).get_int("Currency", -1), 99);
}

// The temporary store dies at the end of its statement with no flush() or end_of_frame(), so only
// its destructor can have saved the value.
TEST_F(FileStore, DestructorSavesWhatIsLeft) {
    { file_store(path).set_int("TryingMode", 1); }
    EXPECT_EQ(saved(path).get_int("TryingMode", 0), 1);
}

TEST_F(FileStore, EachSaveKeepsThePreviousGenerationAsBackup) {
    file_store store(path);
    store.set_int("Coins", 1);
    ASSERT_TRUE(store.flush());
    // Kept as raw bytes, so the backup must be the whole first file unchanged, not just one with
    // equal values.
    const bytes first = read_bytes(path);
    store.set_int("Coins", 2);
    ASSERT_TRUE(store.flush());

    EXPECT_EQ(read_bytes(store.backup_path()), first);
    EXPECT_EQ(dir.names(), (std::vector<std::string>{"store.kv", "store.kv.bak", "store.kv.lock"}));
    EXPECT_EQ(saved(store.backup_path()).get_int("Coins", 0), 1);
}

TEST_F(FileStore, PartialWritesAreContinued) {
    auto files = std::make_shared<scripted_file_system>();
    file_store store(path, files);
    store.set_text("GameId", std::string(200, 'g'));
    // Both limits are set before any write, so they hit writes 1 and 2. At most 3 + 50 = 53 bytes
    // land there, and the 200-byte text needs at least a third.
    files->limit_write(3);
    files->limit_write(50, 2);
    ASSERT_TRUE(store.flush());
    EXPECT_GE(files->calls(fs_call::write), 3);
    EXPECT_EQ(saved(path).get_text("GameId", ""), std::string(200, 'g'));
}

TEST_F(FileStore, AWriteMadeWhileSavingIsSavedNextNotLost) {
    auto files = std::make_shared<scripted_file_system>();
    {
        file_store store(path, files);
        store.set_int("Coins", 1);
        // The hook runs inside flush(), and only once, so the save made by end_of_frame() below is
        // not disturbed and can leave the store clean.
        files->run_before(fs_call::sync, [&store] { store.set_int("Coins", 2); });
        ASSERT_TRUE(store.flush());
        EXPECT_EQ(saved(path).get_int("Coins", 0), 1) << "the save holds what was there when it began";
        EXPECT_TRUE(store.dirty()) << "the later write is still to be saved";
        store.end_of_frame();
        EXPECT_FALSE(store.dirty());
    }
    EXPECT_EQ(saved(path).get_int("Coins", 0), 2);
}

} // namespace
