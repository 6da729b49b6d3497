/*
 * Checks that text turns into key codes, from either a name or a decimal number, and that names
 * survive a round trip.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string_view>

#include "engine/input/key_code.h"

namespace {

using engine::key_code;

// The text views point at string literals, which live for the whole program. An empty expected
// value means that parsing must fail.
struct parse_case {
    std::string_view text;
    std::optional<key_code> expected;
};

class key_code_parsing : public ::testing::TestWithParam<parse_case> {};

TEST_P(key_code_parsing, names_and_numbers_of_the_numbering) {
    EXPECT_EQ(engine::parse_key_code(GetParam().text), GetParam().expected) << GetParam().text;
}

// Names and numbers share one parser: "g" and "103" give the same key. Refused are a capital
// letter, the empty text, digits followed by other characters as in "32x", and numbers without a
// key such as 200, whereas 0 is valid and means none.
INSTANTIATE_TEST_SUITE_P(
    table, key_code_parsing,
    ::testing::Values(parse_case{"space", key_code::space}, parse_case{"32", key_code::space},
                      parse_case{"304", key_code::left_shift}, parse_case{"left_shift", key_code::left_shift},
                      parse_case{"308", key_code::left_alt}, parse_case{"306", key_code::left_control},
                      parse_case{"323", key_code::mouse0}, parse_case{"mouse1", key_code::mouse1},
                      parse_case{"g", key_code::g}, parse_case{"103", key_code::g}, parse_case{"118", key_code::v},
                      parse_case{"digit1", key_code::digit1}, parse_case{"escape", key_code::escape},
                      parse_case{"keypad7", key_code::keypad7}, parse_case{"f12", key_code::f12},
                      parse_case{"0", key_code::none}, parse_case{"999", std::nullopt}, parse_case{"-1", std::nullopt},
                      parse_case{"200", std::nullopt}, parse_case{"G", std::nullopt}, parse_case{"", std::nullopt},
                      parse_case{"32x", std::nullopt}));

// Walks the numbers below the limit and skips those with an empty name, since the numbering has
// gaps.
TEST(key_code_names, every_named_code_parses_back_to_itself) {
    for (int v = 0; v < engine::key_code_limit; ++v) {
        const auto k = static_cast<key_code>(v);
        const std::string_view name = engine::to_string(k);
        if (name.empty()) continue;
        EXPECT_EQ(engine::parse_key_code(name), k) << name;
    }
}

} // namespace
