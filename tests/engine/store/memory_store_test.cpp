/*
 * Pins down the rules of the in-memory key-value store: typed reads with defaults, writes that
 * replace type and value together, the write observer, the dirty mark and the order of entries.
 * The tests drive a fresh store through its setters and then look at it from outside through
 * getters, entries(), dirty() and captured log output. Since a set marks the store dirty until
 * flush, tests that ask whether a later step changed anything flush first.
 */
#include <limits>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/app/log.h"
#include "engine/store/memory_store.h"

namespace {

using engine::memory_store;
using engine::value_type;

TEST(MemoryStore, ReadsOfAbsentKeysReturnTheDefaultAndWriteNothing) {
    memory_store store;
    int observed = 0;
    // Counts writes, so a read that quietly stored its default would show up here as well as in
    // entries().
    store.set_write_observer([&](std::string_view, std::string_view) { ++observed; });

    EXPECT_EQ(store.get_int("PP_CurrentLevelCompleted", 1), 1);
    EXPECT_EQ(store.get_float("PP_Sensitiivty", 70.0f), 70.0f);
    EXPECT_EQ(store.get_text("GameId", "fallback"), "fallback");

    EXPECT_FALSE(store.has_key("PP_CurrentLevelCompleted"));
    EXPECT_FALSE(store.has_key("PP_Sensitiivty"));
    EXPECT_FALSE(store.has_key("GameId"));
    EXPECT_TRUE(store.entries().empty());
    EXPECT_FALSE(store.dirty());
    EXPECT_EQ(observed, 0);
}

// One mismatch between stored and requested type. The plain function pointers work because the
// lambdas in the table capture nothing; held is the text the warning must contain.
struct wrong_type_case {
    const char* name;
    void (*store_it)(memory_store&);
    bool (*read_gives_default)(const memory_store&);
    const char* held;
};

// Test lists show the case name instead of the bytes.
void PrintTo(const wrong_type_case& c, std::ostream* os) { *os << c.name; }

// Each default differs from what a conversion would give, so a silent conversion fails the test:
// reading 2.5 as int would give 2 and not -7, and reading "12" as int would give 12 and not 9.
const wrong_type_case wrong_type_cases[] = {
    {"IntReadOfFloat", [](memory_store& s) { s.set_float("k", 2.5f); },
     [](const memory_store& s) { return s.get_int("k", -7) == -7; }, "holds float"},
    {"FloatReadOfInt", [](memory_store& s) { s.set_int("k", 3); },
     [](const memory_store& s) { return s.get_float("k", 0.25f) == 0.25f; }, "holds int"},
    {"TextReadOfInt", [](memory_store& s) { s.set_int("k", 3); },
     [](const memory_store& s) { return s.get_text("k", "d") == "d"; }, "holds int"},
    {"IntReadOfText", [](memory_store& s) { s.set_text("k", "12"); },
     [](const memory_store& s) { return s.get_int("k", 9) == 9; }, "holds text"},
    {"FloatReadOfText", [](memory_store& s) { s.set_text("k", "1.5"); },
     [](const memory_store& s) { return s.get_float("k", 4.0f) == 4.0f; }, "holds text"},
};

class MemoryStoreWrongType : public ::testing::TestWithParam<wrong_type_case> {};

TEST_P(MemoryStoreWrongType, ReturnsTheDefaultAndWarnsOncePerKey) {
    engine::log_capture log;
    memory_store store;
    GetParam().store_it(store);
    // Clears the mark left by the set, so that dirty() below speaks for the reads alone.
    ASSERT_TRUE(store.flush());

    EXPECT_TRUE(GetParam().read_gives_default(store));
    // The repeated read must give the default again but add no second warning; the count below
    // stays at 1.
    EXPECT_TRUE(GetParam().read_gives_default(store));
    EXPECT_FALSE(store.dirty()) << "a read must not write";
    EXPECT_EQ(log.count(GetParam().held), 1);
    EXPECT_TRUE(log.contains(engine::log_level::warning, "\"k\""));
}

// The names become part of the test names, so they have to be unique and made of letters and
// digits.
INSTANTIATE_TEST_SUITE_P(Cases, MemoryStoreWrongType, ::testing::ValuesIn(wrong_type_cases),
                         [](const auto& p) { return std::string(p.param.name); });

TEST(MemoryStore, AWriteReplacesValueAndTypeAtOnce) {
    // Takes in the warning caused further down by reading a float as an int.
    engine::log_capture quiet;
    memory_store store;
    store.set_int("Coins", 100);
    EXPECT_EQ(store.get_int("Coins", 0), 100);
    store.set_int("Coins", 1100);
    EXPECT_EQ(store.get_int("Coins", 0), 1100);

    store.set_float("Coins", 0.5f);
    EXPECT_EQ(store.get_float("Coins", 0.0f), 0.5f);
    EXPECT_EQ(store.get_int("Coins", -1), -1);

    store.set_text("Coins", "many");
    EXPECT_EQ(store.get_text("Coins", ""), "many");
    // A key has one slot whatever the type; separate tables per type would leave three entries
    // here.
    ASSERT_EQ(store.entries().size(), 1U);
    EXPECT_EQ(engine::type_of(store.entries()[0].value), value_type::text);
}

TEST(MemoryStore, ObserverSeesEveryWriteAsTextAfterItApplies) {
    memory_store store;
    std::vector<std::pair<std::string, std::string>> seen;
    store.set_write_observer([&](std::string_view key, std::string_view text) {
        // Copies both views into owned strings, since a view need not stay valid after the
        // callback returns.
        seen.emplace_back(std::string(key), std::string(text));
        // The store already holds the new value when the observer runs.
        EXPECT_TRUE(store.has_key(key));
    });

    store.set_int("Currency", -42);
    store.set_float("PP_Sound", 0.7f);
    store.set_float("PP_Sensitiivty", 70.0f);
    store.set_float("tiny", 1e-27f);
    store.set_text("GameId", "a=b\nc");
    store.set_int("Currency", -42); // unchanged, still reported

    // Floats appear in short form, 0.7 and not 0.699999988, and whole ones without a decimal
    // point. Text is passed on unescaped, and the repeated -42 makes a sixth report although it
    // changes nothing.
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"Currency", "-42"}, {"PP_Sound", "0.7"},  {"PP_Sensitiivty", "70"},
        {"tiny", "1e-27"},   {"GameId", "a=b\nc"}, {"Currency", "-42"},
    };
    EXPECT_EQ(seen, expected);
}

TEST(MemoryStore, DirtyTracksRealChangesUntilFlush) {
    memory_store store;
    store.set_int("a", 1);
    EXPECT_TRUE(store.dirty());
    EXPECT_TRUE(store.flush());
    EXPECT_FALSE(store.dirty());
    EXPECT_EQ(store.flush_count(), 1);

    struct step {
        const char* what;
        void (*act)(memory_store&);
        bool dirties;
    };
    // Change is judged by type and exact value, not by ==. Going from int 2 to float 2.0 counts,
    // and so does 0.0 over -0.0 although they compare equal, while storing the same NaN twice does
    // not although NaN differs from itself. Deletes count only when something was there to remove.
    // The order matters: "delete all when empty" relies on the row before it having removed "a".
    const step steps[] = {
        {"same int again", [](memory_store& s) { s.set_int("a", 1); }, false},
        {"other int", [](memory_store& s) { s.set_int("a", 2); }, true},
        {"same int as float", [](memory_store& s) { s.set_float("a", 2.0f); }, true},
        {"-0.0 over 2.0", [](memory_store& s) { s.set_float("a", -0.0f); }, true},
        {"0.0 over -0.0", [](memory_store& s) { s.set_float("a", 0.0f); }, true},
        {"0.0 again", [](memory_store& s) { s.set_float("a", 0.0f); }, false},
        {"same NaN", [](memory_store& s) { s.set_float("a", std::numeric_limits<float>::quiet_NaN()); }, true},
        {"same NaN again", [](memory_store& s) { s.set_float("a", std::numeric_limits<float>::quiet_NaN()); }, false},
        {"delete absent key", [](memory_store& s) { s.delete_key("nope"); }, false},
        {"delete key", [](memory_store& s) { s.delete_key("a"); }, true},
        {"delete all when empty", [](memory_store& s) { s.delete_all(); }, false},
        {"text", [](memory_store& s) { s.set_text("t", "x"); }, true},
        {"same text", [](memory_store& s) { s.set_text("t", "x"); }, false},
        {"delete all", [](memory_store& s) { s.delete_all(); }, true},
    };
    // Each row starts from the state the rows before it left.
    for (const auto& st : steps) {
        st.act(store);
        EXPECT_EQ(store.dirty(), st.dirties) << st.what;
        // Without this flush, one row that dirties the store would make the following rows look
        // dirty too.
        EXPECT_TRUE(store.flush());
    }
    EXPECT_TRUE(store.entries().empty());
}

TEST(MemoryStore, EntriesAreSortedByKeyBytesWithTheirTypes) {
    memory_store store;
    // Inserted out of order on purpose. By byte value 'B' (0x42) comes before 'a' (0x61), and "a"
    // comes before the longer "a0", so the result is B, a, a0, b.
    store.set_text("b", "x");
    store.set_int("B", 2);
    store.set_float("a", 1.5f);
    store.set_int("a0", 3);

    const auto entries = store.entries();
    ASSERT_EQ(entries.size(), 4U);
    EXPECT_EQ(entries[0].key, "B");
    EXPECT_EQ(entries[1].key, "a");
    EXPECT_EQ(entries[2].key, "a0");
    EXPECT_EQ(entries[3].key, "b");
    EXPECT_EQ(engine::type_of(entries[0].value), value_type::int32);
    EXPECT_EQ(engine::type_of(entries[1].value), value_type::float32);
    EXPECT_EQ(engine::to_text(entries[1].value), "1.5");
    EXPECT_EQ(engine::type_of(entries[3].value), value_type::text);
}

} // namespace
