// The store reached under a second name (a symbolic or hard link, a folder reached two ways) and names in the way
// of its temporary file.
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "engine/store/file_store.h"
#include "store_file_bytes.h"
#include "store_test_dir.h"

namespace {

namespace fs = std::filesystem;
using engine::file_store;
using engine::load_source;
using namespace store_test;

class FileStoreLinks : public ::testing::Test {
protected:
    temp_dir dir;
    // Uses dir, so it has to be declared after it.
    std::string target = dir.file("store.kv");
    std::string link = dir.file("alias.kv");

    // Opens, saves and closes, so the lock is free again for the next call. A refused store fails
    // here with its reason rather than later with a puzzling value.
    void save_coins(const std::string& at, int coins) {
        file_store store(at);
        ASSERT_FALSE(store.saves_refused()) << store.refusal();
        store.set_int("Coins", coins);
        ASSERT_TRUE(store.flush());
    }
    int coins_at(const std::string& at) {
        file_store store(at);
        // -1 means that nothing was stored, since the tests save only positive numbers.
        return store.get_int("Coins", -1);
    }
};

TEST_F(FileStoreLinks, ASecondRunThroughALinkOrItsTargetIsRefusedEitherWay) {
    save_coins(target, 5);
    // The link's text is relative and is resolved from the folder that holds the link.
    fs::create_symlink("store.kv", link);
    const std::string hard = dir.file("hard.kv");
    fs::create_hard_link(target, hard);
    // Through the folder spelled another way too.
    const std::string via_dot = dir.path() + "/./store.kv";

    // Each pair is tried with the names in the order given. A hard link has no target to resolve,
    // so comparing resolved paths would not show that it is the same file.
    for (const auto& [first, second] : {std::pair{target, link}, std::pair{link, target}, std::pair{target, hard},
                                        std::pair{hard, target}, std::pair{link, via_dot}}) {
        SCOPED_TRACE(first + " then " + second);
        // Both stores end with each pass, so the next pair starts with the lock free.
        file_store running(first);
        ASSERT_FALSE(running.in_use_elsewhere());
        file_store other(second);
        EXPECT_TRUE(other.in_use_elsewhere());
        EXPECT_TRUE(other.saves_refused());
        EXPECT_EQ(other.get_int("Coins", -1), -1) << "a refused run reads nothing";
    }
    // A store that is another file is not in the way.
    file_store running(link);
    file_store other(dir.file("other.kv"));
    EXPECT_FALSE(other.in_use_elsewhere());
}

TEST_F(FileStoreLinks, ARunThroughALinkSavesIntoItsTargetAndTheLinkStaysALink) {
    save_coins(target, 5);
    fs::create_symlink("store.kv", link);
    {
        file_store store(link);
        EXPECT_EQ(store.loaded_from(), load_source::main);
        EXPECT_EQ(store.file(), fs::canonical(target).string());
        // The sum goes 5, 305, 605, so each save must build on what was loaded through the link.
        store.set_int("Coins", store.get_int("Coins", 0) + 300);
        ASSERT_TRUE(store.flush());
        store.set_int("Coins", store.get_int("Coins", 0) + 300);
        ASSERT_TRUE(store.flush()) << "the second save rotates the backup beside the target";
    }
    // A save ends by renaming its temporary file over the store's name. Done on the link's own
    // name, that would replace the link with a regular file and leave the target at 5.
    EXPECT_TRUE(fs::is_symlink(fs::symlink_status(link)));
    EXPECT_EQ(coins_at(target), 605);
    EXPECT_EQ(coins_at(link), 605);
    EXPECT_TRUE(exists(target + ".bak"));
    EXPECT_FALSE(exists(link + ".bak")) << "nothing is written beside the link";
    EXPECT_FALSE(exists(link + ".tmp"));
}

TEST_F(FileStoreLinks, ALinkToAStoreNotYetWrittenMakesItsTarget) {
    // The link dangles at first, and fs::canonical needs an existing path, so resolving it takes
    // more than that call.
    fs::create_symlink("store.kv", link);
    save_coins(link, 7);
    EXPECT_TRUE(fs::is_symlink(fs::symlink_status(link)));
    EXPECT_EQ(coins_at(target), 7);
}

TEST_F(FileStoreLinks, AFolderAtTheTemporaryNameNeitherBlocksTheSaveNorIsWrittenInto) {
    fs::create_directory(target + ".tmp");
    save_coins(target, 11);
    // The second save has an old file to move to ".bak" as well, and it too must get past the
    // folder.
    save_coins(target, 12);
    EXPECT_EQ(coins_at(target), 12);
    EXPECT_TRUE(fs::is_directory(target + ".tmp"));
    EXPECT_TRUE(fs::is_empty(target + ".tmp"));
    EXPECT_FALSE(exists(target + ".tmp-1")) << "the save's temporary file became the store";
}

TEST_F(FileStoreLinks, ALinkAtTheTemporaryNameIsNeverFollowed) {
    const std::string victim = dir.file("victim.txt");
    write_bytes(victim, to_bytes("keep me"));
    // Opening this name for writing in the ordinary way would follow the link and overwrite
    // victim.txt.
    fs::create_symlink("victim.txt", target + ".tmp");
    fs::create_symlink("missing.txt", target + ".tmp-1"); // dangling: creating through it would make missing.txt
    // Links hold the first two names, so the save has to go on to a further one.
    save_coins(target, 13);
    EXPECT_EQ(coins_at(target), 13);
    EXPECT_EQ(read_bytes(victim), to_bytes("keep me"));
    EXPECT_FALSE(exists(dir.file("missing.txt")));
    EXPECT_TRUE(fs::is_symlink(fs::symlink_status(target + ".tmp")));
}

TEST_F(FileStoreLinks, EveryTemporaryNameTakenFailsTheSaveAndKeepsTheData) {
    save_coins(target, 1);
    fs::create_directory(target + ".tmp");
    // Together with plain ".tmp" this takes max_temp_names names, numbered up to max_temp_names -
    // 1.
    for (int n = 1; n < file_store::max_temp_names; ++n) fs::create_directory(target + ".tmp-" + std::to_string(n));
    {
        file_store store(target);
        store.set_int("Coins", 2);
        EXPECT_FALSE(store.flush());
        EXPECT_EQ(store.get_int("Coins", 0), 2) << "memory keeps the data";
    }
    EXPECT_EQ(coins_at(target), 1) << "the saved data is unchanged";
    // One free name is enough.
    fs::remove(target + ".tmp-" + std::to_string(file_store::max_temp_names - 1));
    // The freed name is the last one the search may try, so this save also shows that the search
    // gets that far.
    save_coins(target, 3);
    EXPECT_EQ(coins_at(target), 3);
}

TEST_F(FileStoreLinks, ATemporaryFileLeftByACrashIsRemovedOnlyWhenItIsARegularFile) {
    save_coins(target, 1);
    write_bytes(target + ".tmp", to_bytes("half a save"));
    { file_store store(target); }
    // Opening the store is enough to clear the leftover; no save took place.
    EXPECT_FALSE(exists(target + ".tmp"));

    const std::string other = dir.file("other.txt");
    write_bytes(other, to_bytes("x"));
    fs::create_symlink("other.txt", target + ".tmp");
    { file_store store(target); }
    EXPECT_TRUE(fs::is_symlink(fs::symlink_status(target + ".tmp"))) << "a link there is not ours to remove";
    EXPECT_TRUE(exists(other));
}

} // namespace
