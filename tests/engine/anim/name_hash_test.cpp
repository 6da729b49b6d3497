/*
 * Checks that string_to_hash depends on the full content of a name and nothing else: equal text
 * gives equal hashes, while case, spaces, byte order and embedded nulls change the result.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/anim/name_hash.h"

namespace {

using engine::string_to_hash;

TEST(name_hash, equal_names_give_equal_hashes_and_close_names_differ) {
    const std::vector<std::string> names{"",    "Speed", "speed",           "Speed ", "Hit",        "Attack",
                                         "Run", "Death", "Base Layer.Idle", "Moving", "IsCrouching"};
    std::set<std::int32_t> seen;
    for (const auto& n : names) {
        EXPECT_EQ(string_to_hash(n), string_to_hash(std::string(n))) << n;
        seen.insert(string_to_hash(n));
    }
    EXPECT_EQ(seen.size(), names.size()) << "case, spaces and the empty name all hash apart";
}

TEST(name_hash, reads_every_byte_of_the_name) {
    // The explicit length 3 keeps the bytes after the null; without it the string would end at
    // "a".
    const std::string with_nul("a\0b", 3);
    EXPECT_NE(string_to_hash(with_nul), string_to_hash("a"));
    EXPECT_NE(string_to_hash("ab"), string_to_hash("ba"));
}

} // namespace
