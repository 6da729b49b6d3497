// Faults that must never cost saved progress: a save too large to read back, a file that cannot be read for now,
// many damaged files kept aside, a blocked backup, and a second run on the same store.
#include <filesystem>
#include <memory>
#include <ostream>
#include <string>
#include <system_error>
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

class FileStoreFault : public ::testing::Test {
protected:
    // Two generations on disk: the backup holds 1 coin, the file 5.
    void SaveTwoGenerations() {
        // One store saves twice, and the second flush moves the first file to ".bak". The store is
        // destroyed on return, which frees its lock before a test opens the same path.
        file_store store(path);
        store.set_int("Coins", 1);
        ASSERT_TRUE(store.flush());
        store.set_int("Coins", 5);
        ASSERT_TRUE(store.flush());
    }

    // Must stay declared before path, whose initialiser calls dir.file(); members are initialised
    // in the order they are declared.
    temp_dir dir;
    std::string path = dir.file("store.kv");
    // Acts on real files but can be told to fail a chosen call, and counts the calls made. Only
    // stores that are given it see those failures.
    std::shared_ptr<scripted_file_system> files = std::make_shared<scripted_file_system>();
};

// ---- a save larger than a start reads ----

TEST_F(FileStoreFault, ASaveOverTheReadLimitIsRefusedBeforeAnythingIsWritten) {
    SaveTwoGenerations();
    const bytes old_file = read_bytes(path);
    const bytes old_backup = read_bytes(path + ".bak");
    // A file holding the one text entry "Big" takes 32 bytes around the text.
    constexpr std::size_t framing = 32;
    file_store store(path, files);
    // The store has loaded "Coins" from disk. It must go, since the 32 bytes of framing hold only
    // when "Big" is the sole entry.
    store.delete_key("Coins");
    // Framing plus text comes to max_file_bytes + 1, a single byte too many.
    store.set_text("Big", std::string(file_store::max_file_bytes - framing + 1, 'x'));
    {
        log_capture log;
        EXPECT_FALSE(store.flush());
        EXPECT_TRUE(log.contains(log_level::error, "more than the " + std::to_string(file_store::max_file_bytes)));
        EXPECT_TRUE(log.contains(log_level::error, "nothing was written"));
    }
    // No temporary file was even created, so the size is checked before the disk is touched. A
    // larger file would be turned away at the next start.
    EXPECT_EQ(files->calls(fs_call::create_new), 0);
    EXPECT_EQ(files->calls(fs_call::rename), 0);
    EXPECT_EQ(read_bytes(path), old_file);
    EXPECT_EQ(read_bytes(path + ".bak"), old_backup);
    EXPECT_FALSE(exists(path + ".tmp"));
    EXPECT_TRUE(store.dirty()) << "memory keeps what could not be saved";

    // At the limit exactly, the save goes through and the next start reads it.
    store.set_text("Big", std::string(file_store::max_file_bytes - framing, 'x'));
    ASSERT_TRUE(store.flush());
    EXPECT_EQ(read_bytes(path).size(), file_store::max_file_bytes);
    // A second, small save moves the file of maximum size to ".bak", where the check below can
    // load it.
    store.delete_key("Big");
    store.set_int("Coins", 6);
    ASSERT_TRUE(store.flush());
    EXPECT_EQ(saved(path + ".bak").get_text("Big", "").size(), file_store::max_file_bytes - framing)
        << "the file at the limit reads back";
    EXPECT_EQ(saved(path).get_int("Coins", 0), 6);
}

// ---- a file that cannot be read for now ----

struct read_fault {
    const char* name;
    // The error that reading the store file is made to return.
    std::errc err;
};

// GoogleTest finds this through the argument's type and uses it to show the parameter; otherwise
// it would print raw bytes.
void PrintTo(const read_fault& c, std::ostream* os) { *os << c.name; }

// FileStoreFault already derives from testing::Test, so only the parameter interface is added;
// TestWithParam would bring in Test a second time.
class FileStoreReadFault : public FileStoreFault, public ::testing::WithParamInterface<read_fault> {};

TEST_P(FileStoreReadFault, IsNotCorruptionAndTheRunSavesNothingOverIt) {
    SaveTwoGenerations();
    const bytes old_file = read_bytes(path);
    const bytes old_backup = read_bytes(path + ".bak");
    // Set before the store is built, because the constructor is what reads the file.
    files->fail(fs_call::read_file, GetParam().err);
    {
        log_capture log;
        file_store store(path, files);
        // Loading the backup would give 1 coin where the intact file holds 5, and a later save
        // would make that loss permanent.
        EXPECT_EQ(store.loaded_from(), load_source::defaults) << "the older backup does not stand in for the file";
        EXPECT_FALSE(store.has_key("Coins"));
        EXPECT_TRUE(log.contains(log_level::error, path + " cannot be read"));
        EXPECT_TRUE(log.contains(log_level::error, std::make_error_code(GetParam().err).message()));
        EXPECT_TRUE(store.saves_refused());
        EXPECT_FALSE(store.in_use_elsewhere());
        EXPECT_NE(store.refusal().find("cannot be read"), std::string::npos) << store.refusal();

        // Stands for a game that starts from defaults and writes them back. Each way of saving is
        // then tried: flush, the end of a frame and the destructor.
        store.set_int("Coins", 0);
        EXPECT_FALSE(store.flush());
        EXPECT_TRUE(log.contains(log_level::error, "not saving " + path));
        store.end_of_frame();
    } // nor does the destructor
    // Counted after the block so that the destructor's behaviour is included.
    EXPECT_EQ(files->calls(fs_call::create_new), 0);
    EXPECT_EQ(files->calls(fs_call::rename), 0);
    EXPECT_EQ(files->calls(fs_call::rename_no_replace), 0) << "nothing is moved aside";
    // The lock file stays on disk after the run. There is no temporary file and no ".corrupt-"
    // name, so the file was not treated as damaged.
    EXPECT_EQ(dir.names(), (std::vector<std::string>{"store.kv", "store.kv.bak", "store.kv.lock"}));
    EXPECT_EQ(read_bytes(path), old_file);
    EXPECT_EQ(read_bytes(path + ".bak"), old_backup);

    file_store next(path);
    EXPECT_EQ(next.loaded_from(), load_source::main);
    EXPECT_EQ(next.get_int("Coins", 0), 5) << "the progress is there for the next start";
    EXPECT_FALSE(next.saves_refused());
}

// These errors say nothing about the file's contents, which may be whole. The last argument names
// each case, and GoogleTest accepts only letters, digits and underscores there.
INSTANTIATE_TEST_SUITE_P(Errors, FileStoreReadFault,
                         ::testing::Values(read_fault{"TooManyOpenFiles", std::errc::too_many_files_open},
                                           read_fault{"TooManyOpenFilesInSystem",
                                                      std::errc::too_many_files_open_in_system},
                                           read_fault{"InputOutputError", std::errc::io_error},
                                           read_fault{"NoPermission", std::errc::permission_denied}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_F(FileStoreFault, AnUnreadableBackupBehindAMissingFileAlsoStopsSaves) {
    SaveTwoGenerations();
    std::filesystem::remove(path);
    const bytes old_backup = read_bytes(path + ".bak");
    // The store tries its file first and the backup second, so the 2 aims the error at the backup.
    files->fail(fs_call::read_file, std::errc::io_error, 2);
    log_capture log;
    {
        file_store store(path, files);
        EXPECT_EQ(store.loaded_from(), load_source::defaults);
        EXPECT_TRUE(store.saves_refused());
        store.set_int("Coins", 0);
        // With the file gone, saving would succeed if it were tried, and the next start would then
        // prefer the new file with 0 coins over the backup.
        EXPECT_FALSE(store.flush());
    }
    EXPECT_FALSE(exists(path)) << "a fresh file would hide the backup's progress";
    EXPECT_EQ(read_bytes(path + ".bak"), old_backup);
}

// ---- damaged files kept aside ----

TEST_F(FileStoreFault, ADamagedFileIsKeptAsidePastAnyNumberOfEarlierOnes) {
    // More than any fixed limit the names ever had.
    constexpr int earlier = 1200;
    for (int n = 1; n <= earlier; ++n) write_bytes(path + ".corrupt-" + std::to_string(n), to_bytes(std::to_string(n)));
    write_bytes(path, to_bytes("damaged"));
    log_capture log;
    // The constructor alone finds the damage and moves the file aside.
    file_store store(path);
    // The damaged bytes are preserved under another name, so new saves cannot destroy them.
    EXPECT_FALSE(store.saves_refused());
    const std::string next_name = path + ".corrupt-" + std::to_string(earlier + 1);
    EXPECT_TRUE(log.contains(log_level::error, "kept as " + next_name));
    EXPECT_EQ(read_bytes(next_name), to_bytes("damaged"));
    // ASSERT ends the test at the first difference instead of reporting up to 1200 of them.
    for (int n = 1; n <= earlier; ++n)
        ASSERT_EQ(read_bytes(path + ".corrupt-" + std::to_string(n)), to_bytes(std::to_string(n))) << n;
}

TEST_F(FileStoreFault, AKeptAsideNameThatLooksFreeIsStillNeverReplaced) {
    write_bytes(path + ".corrupt-1", to_bytes("first"));
    write_bytes(path + ".corrupt-2", to_bytes("second"));
    write_bytes(path, to_bytes("third"));
    // The existence test misses both taken names; the move itself must refuse them.
    files->fail(fs_call::exists, std::errc::io_error, 1);
    files->fail(fs_call::exists, std::errc::io_error, 2);
    log_capture quiet;
    // Names 1 and 2 both look free, but the move that never replaces refuses each, and the search
    // goes on to 3.
    file_store store(path, files);
    EXPECT_EQ(read_bytes(path + ".corrupt-1"), to_bytes("first"));
    EXPECT_EQ(read_bytes(path + ".corrupt-2"), to_bytes("second"));
    EXPECT_EQ(read_bytes(path + ".corrupt-3"), to_bytes("third"));
    // The file was moved, not copied, so the store's own name is free for the next save.
    EXPECT_FALSE(exists(path));
}

TEST_F(FileStoreFault, ADamagedFileThatCannotBeMovedAsideIsNeverOverwritten) {
    SaveTwoGenerations();
    const bytes old_backup = read_bytes(path + ".bak");
    write_bytes(path, to_bytes("damaged"));
    // Fails the one call that puts a damaged file aside.
    files->fail(fs_call::rename_no_replace, std::errc::permission_denied);
    log_capture log;
    {
        file_store store(path, files);
        EXPECT_TRUE(log.contains(log_level::error, "could not be moved aside"));
        // Unlike a file that cannot be read, this one was read and found bad, so the older backup
        // is the best data left.
        EXPECT_EQ(store.loaded_from(), load_source::backup) << "the damaged file's data is lost either way";
        EXPECT_EQ(store.get_int("Coins", 0), 1);
        // A save would put a new file in this one's place, and the damaged bytes exist nowhere
        // else.
        EXPECT_TRUE(store.saves_refused());
        store.set_int("Coins", 2);
        EXPECT_FALSE(store.flush());
    }
    EXPECT_EQ(read_bytes(path), to_bytes("damaged"));
    EXPECT_EQ(read_bytes(path + ".bak"), old_backup);
    EXPECT_EQ(files->calls(fs_call::create_new), 0);
}

// ---- the backup rotation blocked ----

struct blocked_backup {
    const char* name;
    // Both ways make moving the old file to ".bak" fail: the first through a real obstacle, the
    // second through a scripted error.
    bool folder; // a folder at "<file>.bak"; else the move fails on cue
};

void PrintTo(const blocked_backup& c, std::ostream* os) { *os << c.name; }

class FileStoreBlockedBackup : public FileStoreFault, public ::testing::WithParamInterface<blocked_backup> {};

TEST_P(FileStoreBlockedBackup, TheNewContentsStillReplaceTheFileWithAWarning) {
    {
        file_store store(path);
        store.set_int("Coins", 1);
        ASSERT_TRUE(store.flush());
    }
    if (GetParam().folder) {
        // remove() does nothing when the name does not exist. The inner folder "kept" lets the end
        // of the test show that the obstacle was left as it was.
        std::filesystem::remove(path + ".bak");
        std::filesystem::create_directories(path + ".bak/kept");
    }
    file_store store(path, files);
    ASSERT_EQ(store.get_int("Coins", 0), 1);
    store.set_int("Coins", 2);
    // Set once the store is open, so it hits the save's first rename, the old file to ".bak". The
    // second, which puts the new file in place, still works.
    if (!GetParam().folder) files->fail(fs_call::rename, std::errc::permission_denied);
    {
        log_capture log;
        // Losing the older generation is worth a warning, but the current data did reach the disk,
        // so the save counts as done.
        EXPECT_TRUE(store.flush());
        EXPECT_TRUE(log.contains(log_level::warning, "no backup was kept"));
        EXPECT_FALSE(log.contains(log_level::error, ""));
    }
    EXPECT_FALSE(store.dirty());
    EXPECT_EQ(saved(path).get_int("Coins", 0), 2);
    EXPECT_FALSE(exists(path + ".tmp"));
    if (GetParam().folder) {
        EXPECT_TRUE(std::filesystem::is_directory(path + ".bak/kept"));
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, FileStoreBlockedBackup,
                         ::testing::Values(blocked_backup{"FolderInTheWay", true},
                                           blocked_backup{"MoveRefused", false}),
                         [](const auto& p) { return std::string(p.param.name); });

// ---- two runs on one store ----

TEST_F(FileStoreFault, ASecondRunOnTheSameStoreIsRefusedAtStart) {
    SaveTwoGenerations();
    // Lives until the end of the test, so its lock is held while the second store opens, tries to
    // save and is destroyed.
    file_store first(path);
    first.set_int("Coins", 10);

    log_capture log;
    {
        file_store second(path);
        EXPECT_TRUE(second.in_use_elsewhere());
        EXPECT_TRUE(second.saves_refused());
        EXPECT_TRUE(log.contains(log_level::error, "another run is using the store " + path));
        EXPECT_NE(second.refusal().find("another run"), std::string::npos);
        EXPECT_FALSE(second.has_key("Coins")) << "nothing is read under another run's feet";
        second.set_int("Coins", 99);
        EXPECT_FALSE(second.flush());
    }
    // The refused store is gone by now, and its destructor must not have disturbed the first
    // store's hold or its files.
    ASSERT_TRUE(first.flush());
    EXPECT_EQ(saved(path).get_int("Coins", 0), 10) << "the refused run saved nothing over the first";
    EXPECT_EQ(dir.names(), (std::vector<std::string>{"store.kv", "store.kv.bak", "store.kv.lock"}));
}

TEST_F(FileStoreFault, TheLockIsFreeAgainWhenTheRunEnds) {
    { file_store first(path); }
    // The lock file itself stays on disk after a run, so its mere existence must not count as
    // being in use.
    file_store again(path);
    EXPECT_FALSE(again.in_use_elsewhere());
    EXPECT_FALSE(again.saves_refused());
}

TEST_F(FileStoreFault, ALockThatCannotBeTakenForAnotherReasonOnlyWarns) {
    // An error other than "already held" gives no sign of a second run. Refusing to save on it
    // would cost progress wherever locking does not work.
    files->fail(fs_call::lock, std::errc::no_lock_available);
    log_capture log;
    file_store store(path, files);
    EXPECT_TRUE(log.contains(log_level::warning, "cannot lock " + path + ".lock"));
    EXPECT_FALSE(store.in_use_elsewhere());
    store.set_int("Coins", 3);
    EXPECT_TRUE(store.flush());
    EXPECT_EQ(saved(path).get_int("Coins", 0), 3);
}

} // namespace
