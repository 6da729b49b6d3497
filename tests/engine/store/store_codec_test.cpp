/*
 * Checks the CRC-32 routine and the store file decoder against bytes laid out by hand, not by the
 * store's own writer, so an error shared by writing and reading cannot cancel out. framed() adds a
 * correct length and checksum around each payload, which means a rejected file is rejected for its
 * content.
 */
#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "engine/store/crc32.h"
#include "engine/store/store_codec.h"
#include "store_file_bytes.h"

namespace {

using engine::decode_status;
using engine::store_codec;
using namespace store_test;

TEST(StoreCodec, Crc32MatchesTheStandardCheckValue) {
    EXPECT_EQ(engine::crc32(to_bytes("123456789")), 0xCBF43926U);
    // No input is valid input: the initial value and the final inversion cancel out to 0.
    EXPECT_EQ(engine::crc32(bytes{}), 0U);
}

TEST(StoreCodec, ReadsAFileLaidOutAsDocumented) {
    // Tags 1, 2 and 3 introduce an int, a float and a text. Strings carry their length in front,
    // so '=', newline and NUL need no escaping.
    const bytes file = framed(1, 3,
                              payload()
                                  .int_entry("Coins", -5)
                                  .u8(2)
                                  .text("PP_Sound")
                                  .u32(0x3F000000U) // 0.5f
                                  .u8(3)
                                  .text("k=v\n")
                                  .text(std::string("a\0b", 3))
                                  .data());
    const auto d = store_codec::decode(file);
    ASSERT_EQ(d.status, decode_status::ok);
    ASSERT_EQ(d.entries.size(), 3U);
    EXPECT_EQ(d.entries[0], (engine::store_entry{"Coins", -5}));
    EXPECT_EQ(d.entries[1], (engine::store_entry{"PP_Sound", 0.5f}));
    EXPECT_EQ(d.entries[2], (engine::store_entry{"k=v\n", std::string("a\0b", 3)}));
}

struct bad_file {
    const char* name;
    bytes file;
    decode_status status;
};

// Test lists show the case name instead of the bytes.
void PrintTo(const bad_file& c, std::ostream* os) { *os << c.name; }

class StoreCodecRejects : public ::testing::TestWithParam<bad_file> {};

TEST_P(StoreCodecRejects, WellFramedButWrongContent) {
    const auto d = store_codec::decode(GetParam().file);
    EXPECT_EQ(d.status, GetParam().status) << engine::describe(d.status);
    // A rejected file yields no entries at all, even where the first one was readable, as in
    // DuplicateKey.
    EXPECT_TRUE(d.entries.empty());
}

// Lengths and counts are claims to be checked against the bytes present: a key of 100 bytes with
// one byte left, a text length of 0xFFFFFFFF that would wrap 32-bit offset sums, or a count of
// 0xFFFFFFFF over a single entry. A count that is too low fails as well, because bytes remain
// afterwards. Of the two short files, "DMK" could be the start of a real one and is truncated,
// while "{}" already differs from the magic.
INSTANTIATE_TEST_SUITE_P(
    Cases, StoreCodecRejects,
    ::testing::Values(bad_file{"KeyRunsPastPayload", framed(1, 1, payload().u8(1).u32(100).u8('a').data()),
                               decode_status::malformed_entry},
                      bad_file{"TextRunsPastPayload", framed(1, 1, payload().u8(3).text("k").u32(0xFFFFFFFFU).data()),
                               decode_status::malformed_entry},
                      bad_file{"UnknownTypeTag", framed(1, 1, payload().u8(9).text("k").u32(0).data()),
                               decode_status::malformed_entry},
                      bad_file{"CountAboveEntries", framed(1, 2, payload().int_entry("a", 1).data()),
                               decode_status::malformed_entry},
                      bad_file{"CountBelowEntries", framed(1, 1, payload().int_entry("a", 1).int_entry("b", 2).data()),
                               decode_status::malformed_entry},
                      bad_file{"HugeCount", framed(1, 0xFFFFFFFFU, payload().int_entry("a", 1).data()),
                               decode_status::malformed_entry},
                      bad_file{"DuplicateKey", framed(1, 2, payload().int_entry("a", 1).int_entry("a", 2).data()),
                               decode_status::duplicate_key},
                      bad_file{"VersionZero", framed(0, 0, {}), decode_status::unknown_version},
                      bad_file{"NewerVersion", framed(2, 0, {}), decode_status::newer_version},
                      bad_file{"ShortOfMagic", to_bytes("DMK"), decode_status::truncated},
                      bad_file{"ShortOther", to_bytes("{}"), decode_status::bad_magic}),
    [](const auto& p) { return std::string(p.param.name); });

} // namespace
