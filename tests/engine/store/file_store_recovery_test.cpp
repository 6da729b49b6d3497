// What the file-backed store does when its file is damaged, the disk fails, or the process dies mid-save.
#include <filesystem>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/app/log.h"
#include "engine/store/file_store.h"
#include "scripted_file_system.h"
#include "store_file_bytes.h"
#include "store_test_dir.h"

namespace {

using engine::file_store;
using engine::load_source;
using engine::log_capture;
using engine::log_level;
using namespace store_test;

// Saves one generation: "Coins" = coins, "GameId" = id.
void save_generation(const std::string& path, int coins, const std::string& id) {
    // Loads whatever is at path before it saves, so calling this twice on one path leaves the
    // first generation in ".bak". The lock is released on return.
    file_store store(path);
    store.set_int("Coins", coins);
    store.set_text("GameId", id);
    ASSERT_TRUE(store.flush());
}

// Lets a real store write the bytes, so the damaged cases start from the format in use. The
// scratch name differs from the tests' path, which therefore has no backup beside it.
bytes valid_file(const temp_dir& dir) {
    const std::string scratch = dir.file("scratch.kv");
    save_generation(scratch, 7, "seven");
    bytes b = read_bytes(scratch);
    std::filesystem::remove(scratch);
    return b;
}

bytes flipped(bytes b, std::size_t at) {
    // Exclusive or with 0x10 turns exactly one bit over, so the byte differs whatever it held. The
    // index must lie inside the file.
    b[at] ^= std::byte{0x10};
    return b;
}

bytes cut(bytes b, std::size_t keep) {
    // Expects keep to be no more than the size; a larger value would pad the file with zeros
    // instead of cutting it.
    b.resize(keep);
    return b;
}

bytes appended(bytes b) {
    b.push_back(std::byte{'x'});
    return b;
}

struct damage {
    const char* name;
    // Builds the damaged file from a valid one; cases that replace the whole contents ignore the
    // argument.
    std::function<bytes(const bytes& valid)> make;
    // Text that the logged error must contain, so a file refused for the wrong reason fails the
    // test.
    const char* reason;
};

// Test lists show the case name instead of the bytes.
void PrintTo(const damage& c, std::ostream* os) { *os << c.name; }

class FileStoreDamagedFile : public ::testing::TestWithParam<damage> {
protected:
    temp_dir dir;
    std::string path = dir.file("store.kv");
};

TEST_P(FileStoreDamagedFile, StartsFromDefaultsAndKeepsTheFileAside) {
    const bytes bad = GetParam().make(valid_file(dir));
    write_bytes(path, bad);

    log_capture log;
    file_store store(path);

    // No backup exists here, so defaults are all that is left. The fallback of -1 below cannot be
    // mistaken for the 7 that valid_file stores.
    EXPECT_EQ(store.loaded_from(), load_source::defaults);
    EXPECT_FALSE(store.has_key("Coins"));
    EXPECT_EQ(store.get_int("Coins", -1), -1);
    EXPECT_TRUE(log.contains(log_level::error, path)) << "the error names the file";
    EXPECT_TRUE(log.contains(log_level::error, GetParam().reason));
    EXPECT_FALSE(exists(path));
    EXPECT_EQ(read_bytes(path + ".corrupt-1"), bad) << "kept aside unchanged";
}

// The offsets depend on the file's layout: 10 bytes end inside the header, byte 20 lies in the
// data and the last byte belongs to the checksum. Version 2 has to be newer than the current one.
// A change of format means going through these numbers again.
INSTANTIATE_TEST_SUITE_P(
    Cases, FileStoreDamagedFile,
    ::testing::Values(
        damage{"Empty", [](const bytes&) { return bytes{}; }, "empty"},
        damage{"Garbage", [](const bytes&) { return to_bytes("Coins=7\nGameId=seven\n"); }, "not a store file"},
        damage{"CutInHeader", [](const bytes& v) { return cut(v, 10); }, "truncated"},
        damage{"CutInData", [](const bytes& v) { return cut(v, v.size() - 5); }, "truncated"},
        damage{"FlippedDataByte", [](const bytes& v) { return flipped(v, 20); }, "checksum"},
        damage{"FlippedChecksumByte", [](const bytes& v) { return flipped(v, v.size() - 1); }, "checksum"},
        damage{"ExtraByte", [](const bytes& v) { return appended(v); }, "unexpected bytes"},
        damage{"NewerVersion", [](const bytes& v) { return with_version(v, 2); }, "newer format version"},
        // No save writes one this large (it is refused first), so only a foreign or broken file can be.
        damage{"LargerThanAStartReads",
               [](const bytes&) { return bytes(file_store::max_file_bytes + 1, std::byte{'x'}); }, "larger than"}),
    [](const auto& p) { return std::string(p.param.name); });

class FileStoreRecovery : public ::testing::Test {
protected:
    temp_dir dir;
    std::string path = dir.file("store.kv");
};

TEST_F(FileStoreRecovery, AFileKeptAsideIsNeverOverwritten) {
    log_capture quiet;
    write_bytes(path, to_bytes("first"));
    { file_store store(path); }
    write_bytes(path, to_bytes("second"));
    { file_store store(path); }

    // Opening the store is what moves a damaged file aside, and the second one takes the next free
    // number instead of replacing the first.
    EXPECT_EQ(read_bytes(path + ".corrupt-1"), to_bytes("first"));
    EXPECT_EQ(read_bytes(path + ".corrupt-2"), to_bytes("second"));
}

TEST_F(FileStoreRecovery, TheBackupIsUsedWhenTheFileIsCorrupt) {
    save_generation(path, 1, "one");
    save_generation(path, 2, "two");
    // The backup now holds 1 coin and the file 2. The flipped bit spoils only the file.
    write_bytes(path, flipped(read_bytes(path), 20));

    log_capture log;
    {
        file_store store(path);
        EXPECT_EQ(store.loaded_from(), load_source::backup);
        EXPECT_EQ(store.get_int("Coins", 0), 1);
        EXPECT_EQ(store.get_text("GameId", ""), "one");
        EXPECT_TRUE(log.contains(log_level::error, "checksum"));
        EXPECT_TRUE(log.contains(log_level::warning, "backup"));

        // The next save writes the file again and leaves the backup it came from alone.
        store.set_int("Coins", 3);
        ASSERT_TRUE(store.flush());
    }
    // The damaged file had already been moved away, so this save found no old file to turn into a
    // backup, and ".bak" keeps the 1 coin it was loaded from.
    EXPECT_EQ(saved(path).get_int("Coins", 0), 3);
    EXPECT_EQ(saved(path + ".bak").get_int("Coins", 0), 1);
    EXPECT_TRUE(exists(path + ".corrupt-1"));
}

TEST_F(FileStoreRecovery, FileAndBackupBothCorruptGiveDefaults) {
    write_bytes(path, to_bytes("junk"));
    // A backup of no bytes is damaged too, not the same as having no backup.
    write_bytes(path + ".bak", bytes{});
    log_capture log;
    file_store store(path);
    EXPECT_EQ(store.loaded_from(), load_source::defaults);
    EXPECT_EQ(log.count("store: "), 2);
    // Each damaged file is kept under its own name plus a number, so the two cannot collide.
    EXPECT_EQ(dir.names(), (std::vector<std::string>{"store.kv.bak.corrupt-1", "store.kv.corrupt-1", "store.kv.lock"}));
}

TEST_F(FileStoreRecovery, AFolderAtTheStorePathIsLeftAlone) {
    // The inner folder would show if the store had cleared or replaced the outer one.
    std::filesystem::create_directories(path + "/keep");
    log_capture log;
    {
        file_store store(path);
        EXPECT_EQ(store.loaded_from(), load_source::defaults);
        EXPECT_TRUE(log.contains(log_level::error, "not a regular file"));
        store.set_int("Coins", 1);
        // The store's name is held by a folder, so the save must fail, and unlike a damaged file
        // the folder is not moved out of the way.
        EXPECT_FALSE(store.flush());
    }
    EXPECT_TRUE(std::filesystem::is_directory(path + "/keep"));
    EXPECT_FALSE(exists(path + ".corrupt-1"));
    EXPECT_FALSE(exists(path + ".tmp"));
}

// ---- a process that dies during a save ----

struct crash_point {
    const char* name;
    // The process dies at the nth call of this kind.
    fs_call call;
    int nth;
    // How many bytes of an interrupted write still reach the disk.
    std::size_t partial;
    bool new_data_survives;
    // Where the next start must find its data.
    load_source source;
};

// Test lists show the case name instead of the bytes.
void PrintTo(const crash_point& c, std::ostream* os) { *os << c.name; }

class FileStoreCrash : public ::testing::TestWithParam<crash_point> {
protected:
    temp_dir dir;
    std::string path = dir.file("store.kv");
};

TEST_P(FileStoreCrash, TheNextStartFindsOldOrNewDataWhole) {
    const crash_point& c = GetParam();
    save_generation(path, 1, "old");
    const bytes old_bytes = read_bytes(path);
    {
        auto files = std::make_shared<scripted_file_system>();
        log_capture quiet;
        file_store store(path, files);
        store.set_int("Coins", 2);
        store.set_text("GameId", "new");
        // Set after the store has loaded, so the crash falls inside the save.
        files->crash(c.call, c.nth, c.partial);
        EXPECT_FALSE(store.flush());
        // Without this a case whose call never happens would test no crash at all.
        ASSERT_TRUE(files->crashed());
    } // the dead process's destructor cannot touch the disk either

    log_capture log;
    // Uses the real file system, as a fresh process would, and needs the dead store's lock to be
    // gone.
    file_store next(path);
    EXPECT_EQ(next.loaded_from(), c.source);
    EXPECT_EQ(next.get_int("Coins", 0), c.new_data_survives ? 2 : 1);
    EXPECT_EQ(next.get_text("GameId", ""), c.new_data_survives ? "new" : "old");
    EXPECT_FALSE(log.contains(log_level::error, "")) << "no damaged file on the next start";
    if (!c.new_data_survives) {
        // Between the two renames the old data exists only as the backup, so that is where its
        // bytes must be unchanged.
        const std::string holder = c.source == load_source::main ? path : path + ".bak";
        EXPECT_EQ(read_bytes(holder), old_bytes);
    }
}

// The cases follow a save step by step: create the temporary file, write, sync and close it,
// rename the old file to ".bak", rename the temporary one into place, sync the folder. Up to the
// first rename the old file is untouched; between the renames only the backup is left; after the
// second the new data counts. Reordering the save means changing the expected sources here.
INSTANTIATE_TEST_SUITE_P(
    Steps, FileStoreCrash,
    ::testing::Values(crash_point{"CreatingTemp", fs_call::create_new, 1, 0, false, load_source::main},
                      crash_point{"MidWrite", fs_call::write, 1, 10, false, load_source::main},
                      crash_point{"BeforeSync", fs_call::sync, 1, 0, false, load_source::main},
                      crash_point{"BeforeClose", fs_call::close, 1, 0, false, load_source::main},
                      crash_point{"MovingOldToBackup", fs_call::rename, 1, 0, false, load_source::main},
                      crash_point{"BetweenTheRenames", fs_call::rename, 2, 0, false, load_source::backup},
                      crash_point{"AfterTheRenames", fs_call::sync_directory, 1, 0, true, load_source::main}),
    [](const auto& p) { return std::string(p.param.name); });

TEST_F(FileStoreRecovery, ACrashMidWriteLeavesOnlyTheTempBehind) {
    save_generation(path, 1, "old");
    {
        auto files = std::make_shared<scripted_file_system>();
        log_capture quiet;
        file_store store(path, files);
        store.set_int("Coins", 2);
        // The process dies in its first write with 10 bytes on disk.
        files->crash(fs_call::write, 1, 10);
        EXPECT_FALSE(store.flush());
    }
    EXPECT_EQ(read_bytes(path + ".tmp").size(), 10U);
    file_store next(path);
    // The half-written file must not be taken for data, although it is the newest one there.
    EXPECT_EQ(next.get_int("Coins", 0), 1);
    next.set_int("Coins", 3);
    ASSERT_TRUE(next.flush()) << "a stale temp does not block the next save";
    EXPECT_FALSE(exists(path + ".tmp"));
    EXPECT_EQ(saved(path).get_int("Coins", 0), 3);
}

// ---- a save that fails while the process lives on ----

struct save_failure {
    const char* name;
    // Sets up the failure on the file system that the store under test already uses.
    std::function<void(scripted_file_system&)> arrange;
};

// Test lists show the case name instead of the bytes.
void PrintTo(const save_failure& c, std::ostream* os) { *os << c.name; }

class FileStoreSaveFailure : public ::testing::TestWithParam<save_failure> {
protected:
    temp_dir dir;
    std::string path = dir.file("store.kv");
};

TEST_P(FileStoreSaveFailure, ReportsItAndKeepsTheOldFile) {
    save_generation(path, 1, "old");
    const bytes old_bytes = read_bytes(path);
    auto files = std::make_shared<scripted_file_system>();
    file_store store(path, files);
    store.set_int("Coins", 2);

    // Called after loading, so only the save meets the failure.
    GetParam().arrange(*files);
    {
        log_capture log;
        EXPECT_FALSE(store.flush());
        EXPECT_TRUE(log.contains(log_level::error, "could not save " + path));
    }
    // When the second rename fails, the old file has already become the backup, so the store has
    // to move it back for this to hold.
    EXPECT_EQ(read_bytes(path), old_bytes);
    EXPECT_FALSE(exists(path + ".tmp"));
    EXPECT_TRUE(store.dirty());
    EXPECT_EQ(store.get_int("Coins", 0), 2) << "memory keeps the new value";
    EXPECT_EQ(saved(path).get_int("Coins", 0), 1);

    // No retry every frame while nothing changes; the next change saves again.
    const int opens = files->calls(fs_call::create_new);
    // The data is still dirty, but with no change since the failure a frame's end must not create
    // another temporary file.
    store.end_of_frame();
    store.end_of_frame();
    EXPECT_EQ(files->calls(fs_call::create_new), opens);
    // The scripted failure is used up by now, so a change followed by a frame's end is enough to
    // save.
    store.set_int("Coins", 3);
    store.end_of_frame();
    EXPECT_FALSE(store.dirty());
    EXPECT_EQ(saved(path).get_int("Coins", 0), 3);
}

// A write that accepts 0 bytes reports no error, so the store must give up by itself or it would
// loop forever. The 2 on rename lets the old file move to ".bak" and then fails the move of the
// temporary file.
INSTANTIATE_TEST_SUITE_P(
    Cases, FileStoreSaveFailure,
    ::testing::Values(
        save_failure{"TempCannotBeCreated",
                     [](scripted_file_system& f) { f.fail(fs_call::create_new, std::errc::permission_denied); }},
        save_failure{"NoSpace", [](scripted_file_system& f) { f.fail(fs_call::write, std::errc::no_space_on_device); }},
        save_failure{"ShortWriteThenNoSpace",
                     [](scripted_file_system& f) {
                         // The first write takes 7 bytes, so the store must come back with the
                         // rest, and that second call finds the disk full.
                         f.limit_write(7);
                         f.fail(fs_call::write, std::errc::no_space_on_device, 2);
                     }},
        save_failure{"WriteMakesNoProgress", [](scripted_file_system& f) { f.limit_write(0); }},
        save_failure{"SyncFails", [](scripted_file_system& f) { f.fail(fs_call::sync, std::errc::io_error); }},
        save_failure{"CloseFails", [](scripted_file_system& f) { f.fail(fs_call::close, std::errc::io_error); }},
        save_failure{"TempCannotReplaceFile",
                     [](scripted_file_system& f) { f.fail(fs_call::rename, std::errc::cross_device_link, 2); }}),
    [](const auto& p) { return std::string(p.param.name); });

TEST_F(FileStoreRecovery, AFailedFolderSyncIsReportedAndSavedAgain) {
    save_generation(path, 1, "old");
    auto files = std::make_shared<scripted_file_system>();
    file_store store(path, files);
    store.set_int("Coins", 2);
    // The folder is synced after both renames, so the new file can be read already, but a power
    // cut might still undo the renames. That is why the save is reported as failed and the data
    // stays dirty.
    files->fail(fs_call::sync_directory, std::errc::io_error);
    log_capture log;
    EXPECT_FALSE(store.flush());
    EXPECT_TRUE(log.contains(log_level::error, "syncing the folder"));
    EXPECT_TRUE(store.dirty());
    EXPECT_EQ(saved(path).get_int("Coins", 0), 2) << "the new file is in place";
    // An explicit flush tries again without any new change, unlike the end of a frame.
    EXPECT_TRUE(store.flush());
    EXPECT_FALSE(store.dirty());
}

} // namespace
