/*
 * Exercises the serializable containers through the cycle a save and load would drive:
 * OnBeforeSave copies the live content into public optional arrays, and OnAfterLoad rebuilds the
 * live content from them. The tests call these hooks by hand, and often write the arrays directly
 * to stand for stored data, including missing, unequal or repeating data. Without usable arrays
 * the live content stays as it was. The remaining tests pin the container operations: what they
 * return for absent or empty input, and how set algebra treats repeated items and a set passed to
 * itself.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "engine/app/log.h"
#include "framework/core/collections/dictionary_string_to_string.h"
#include "framework/core/collections/serializable_hash_set.h"
#include "framework/core/collections/serializable_linked_list.h"
#include "framework/core/collections/serializable_queue.h"
#include "framework/core/collections/serializable_stack.h"

namespace framework_tests {
namespace {

using namespace TarvikFPSRuntime::Serialization::Collections;
using Strings = std::vector<std::string>;

// The live entries, in key order, for comparison.
std::map<std::string, std::string> Entries(const DictionaryStringToString& d) {
    return std::map<std::string, std::string>(d.begin(), d.end());
}

TEST(SerializableDictionaryTest, save_and_load_give_the_same_entries_and_drop_the_arrays) {
    DictionaryStringToString d;
    d.Add("A", "1");
    d.Add("B", "2");
    d.OnBeforeSave();
    // The arrays are optional, so this must stop the test before they are dereferenced below.
    ASSERT_TRUE(d.keys && d.values);
    ASSERT_EQ(d.keys->size(), 2u);
    // The arrays are parallel, whatever the enumeration order.
    for (std::size_t i = 0; i < 2; ++i) EXPECT_EQ((*d.keys)[i] == "A" ? "1" : "2", (*d.values)[i]);

    DictionaryStringToString loaded;
    // The arrays are handed over before the hook runs, because a successful load empties both of
    // them.
    loaded.keys = d.keys;
    loaded.values = d.values;
    loaded.OnAfterLoad();
    EXPECT_EQ(Entries(loaded), (std::map<std::string, std::string>{{"A", "1"}, {"B", "2"}}));
    EXPECT_FALSE(loaded.keys);
    EXPECT_FALSE(loaded.values);
}

TEST(SerializableDictionaryTest, missing_or_unequal_arrays_leave_the_live_entries_as_they_were) {
    struct Case {
        std::optional<Strings> keys, values;
    };
    // The rows are unequal lengths, absent keys and absent values. The entry added beforehand
    // shows that the arrays are checked before the live content is cleared.
    const Case cases[] = {
        {Strings{"X", "Y", "Z"}, Strings{"1", "2"}}, {std::nullopt, Strings{"1"}}, {Strings{"X"}, std::nullopt}};
    for (const Case& c : cases) {
        DictionaryStringToString d;
        d.Add("live", "entry");
        d.keys = c.keys;
        d.values = c.values;
        d.OnAfterLoad();
        EXPECT_EQ(Entries(d), (std::map<std::string, std::string>{{"live", "entry"}}));
        EXPECT_EQ(d.keys, c.keys) << "the arrays stay as loaded";
    }
}

TEST(SerializableDictionaryTest, a_repeated_stored_key_is_logged_and_loading_stops_there) {
    DictionaryStringToString d;
    d.Add("old", "gone");
    // The third pair repeats A. By then the old entry is cleared and A and B are in, so A keeps 1
    // instead of taking 3, and C is never reached.
    d.keys = Strings{"A", "B", "A", "C"};
    d.values = Strings{"1", "2", "3", "4"};
    engine::log_capture log;
    d.OnAfterLoad();
    EXPECT_EQ(Entries(d), (std::map<std::string, std::string>{{"A", "1"}, {"B", "2"}}));
    EXPECT_EQ(d.keys->size(), 4u) << "the arrays stay as loaded";
    EXPECT_TRUE(log.contains(engine::log_level::error, "same key"));
}

TEST(SerializableDictionaryTest, operations_keep_the_dictionary_rules) {
    DictionaryStringToString d(std::unordered_map<std::string, std::string, StringHash, std::equal_to<>>{{"A", "1"}});
    EXPECT_EQ(d.Count(), 1) << "made from a dictionary: its entries";
    EXPECT_TRUE(d.ContainsValue("A")) << "ContainsValue tests the key";
    EXPECT_FALSE(d.ContainsValue("1"));
    // Add refuses a key that is present and leaves its value alone, while Set below replaces the
    // value of A and inserts the absent B.
    EXPECT_FALSE(d.Add("A", "other"));
    EXPECT_EQ(d.Get("A"), "1");
    d.Set("A", "2");
    d.Set("B", "3");
    EXPECT_EQ(d.Get("A"), "2");
    EXPECT_TRUE(d.Contains({"B", "3"}));
    EXPECT_FALSE(d.Contains({"B", "4"}));
    using Pair = DictionaryStringToString::KeyValuePair;
    // Removing by pair needs both key and value to match, so B survives this call and goes with
    // the next one.
    EXPECT_FALSE(d.Remove(Pair{"B", "4"}));
    EXPECT_TRUE(d.Remove(Pair{"B", "3"}));
    // Filled beforehand to show that a failed lookup overwrites the output with an empty string
    // instead of leaving it untouched.
    std::string value = "kept?";
    EXPECT_FALSE(d.TryGetValue(std::string_view("B"), value));
    EXPECT_TRUE(value.empty());
    engine::log_capture log;
    // Reading an absent key does not throw: it returns the default value and leaves an error in
    // the log.
    EXPECT_EQ(d.Get("missing"), "");
    EXPECT_TRUE(log.contains(engine::log_level::error, "not present"));
}

// Opens the stored-entry operations that subclasses use.
class EditableDictionary final : public SerializableDictionaryArrays<std::string, int, StringHash, std::equal_to<>> {
public:
    using SerializableDictionaryArrays::GetKey;
    using SerializableDictionaryArrays::GetValue;
    using SerializableDictionaryArrays::SetKey;
    using SerializableDictionaryArrays::SetValue;
};

TEST(SerializableDictionaryTest, an_edited_stored_entry_is_what_the_next_load_brings) {
    EditableDictionary d;
    d.keys = Strings{"a", "b"};
    d.values = std::vector<int>{1, 2};
    // Edits address the stored arrays by index, key and value separately: b becomes c at index 1
    // and 1 becomes 5 at index 0. The pairs are then (a, 5) and (c, 2).
    d.SetKey(1, "c");
    d.SetValue(0, 5);
    EXPECT_EQ(d.GetKey(1), "c");
    EXPECT_EQ(d.GetValue(0), 5);
    d.OnAfterLoad();
    using Live = std::map<std::string, int>;
    EXPECT_EQ(Live(d.begin(), d.end()), (Live{{"a", 5}, {"c", 2}}));
}

TEST(SerializableStackTest, one_save_and_load_reverses_the_stack_and_a_second_restores_it) {
    SerializableStack<std::string> s(Strings{"Z", "Y", "X"}); // pushed in order: X on top
    ASSERT_EQ(s.Peek(), "X");
    s.OnBeforeSave();
    // Saving walks from the top down and loading pushes in stored order, so the item stored first
    // ends at the bottom. X, Y, Z therefore comes back with Z on top, and ToArray also lists from
    // the top.
    EXPECT_EQ(*s.values, (Strings{"X", "Y", "Z"})) << "stored top first";
    s.OnAfterLoad();
    EXPECT_FALSE(s.values);
    EXPECT_EQ(s.ToArray(), (Strings{"Z", "Y", "X"})) << "Z on top after one round";
    // The second round stores Z, Y, X and pushes them in that order, which puts X on top again.
    s.OnBeforeSave();
    s.OnAfterLoad();
    EXPECT_EQ(s.ToArray(), (Strings{"X", "Y", "Z"}));
}

TEST(SerializableStackTest, without_a_stored_list_the_live_stack_stays_and_empty_pops_are_logged) {
    SerializableStack<int> s;
    s.Push(1);
    // Nothing was saved, so the load has no list to work from and must not clear the pushed item.
    s.OnAfterLoad();
    EXPECT_EQ(s.Count(), 1);
    EXPECT_EQ(s.Pop(), 1);
    engine::log_capture log;
    // Popping an empty stack returns the default value and logs an error instead of throwing.
    EXPECT_EQ(s.Pop(), 0);
    EXPECT_TRUE(log.contains(engine::log_level::error, "Stack empty."));
}

TEST(SerializableQueueTest, a_queue_keeps_its_order_through_save_and_load) {
    SerializableQueue<std::string> q;
    q.Enqueue("X");
    q.Enqueue("Y");
    q.OnBeforeSave();
    // A queue is stored from the front and enqueued again in the same order, so it does not flip
    // as the stack does.
    EXPECT_EQ(*q.values, (Strings{"X", "Y"}));
    SerializableQueue<std::string> loaded;
    loaded.values = q.values;
    loaded.OnAfterLoad();
    EXPECT_EQ(loaded.Dequeue(), "X");
    EXPECT_EQ(loaded.Peek(), "Y");
}

TEST(SerializableListTest, linked_list_and_hash_set_round_trips) {
    SerializableLinkedList<int> list;
    list.AddLast(2);
    list.AddFirst(1);
    list.AddAfter(list.Find(2), 3);
    list.OnBeforeSave();
    EXPECT_EQ(*list.values, (std::vector<int>{1, 2, 3}));
    // Clearing empties the live list but not the saved values, so what follows can only have come
    // from the load.
    list.Clear();
    list.OnAfterLoad();
    EXPECT_EQ(std::vector<int>(list.begin(), list.end()), (std::vector<int>{1, 2, 3}));

    SerializableHashSet<int> set;
    set.keys = std::vector<int>{4, 4, 5};
    set.OnAfterLoad();
    EXPECT_EQ(set.Count(), 2) << "a repeated stored item is absorbed";
    // The return value is the number of items removed; only 5 matches.
    EXPECT_EQ(set.RemoveWhere([](int v) { return v > 4; }), 1);
    EXPECT_TRUE(set.Contains(4));
}

// The set's items, sorted, for comparison.
std::vector<int> Items(const SerializableHashSet<int>& set) {
    std::vector<int> items(set.begin(), set.end());
    std::sort(items.begin(), items.end());
    return items;
}

TEST(SerializableHashSetTest, set_tests_count_repeated_items_of_the_other_sequence_once) {
    struct Case {
        std::vector<int> other;
        bool subset, properSubset, superset, properSuperset, equals, overlaps;
    };
    // Lengths must not be compared directly. The first row has four items but three distinct ones,
    // so it equals the set and is no proper superset of it. The third row has three items but two
    // distinct ones, so the set is a proper superset. An empty sequence is contained in the set,
    // yet overlaps with nothing.
    const Case cases[] = {
        {{3, 1, 2, 3}, true, false, true, false, true, true}, {{1, 2, 3, 4}, true, true, false, false, false, true},
        {{1, 2, 2}, false, false, true, true, false, true},   {{4, 5}, false, false, false, false, false, false},
        {{}, false, false, true, true, false, false},
    };
    const SerializableHashSet<int> set(std::vector<int>{1, 2, 3});
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.other));
        EXPECT_EQ(set.IsSubsetOf(c.other), c.subset);
        EXPECT_EQ(set.IsProperSubsetOf(c.other), c.properSubset);
        EXPECT_EQ(set.IsSupersetOf(c.other), c.superset);
        EXPECT_EQ(set.IsProperSupersetOf(c.other), c.properSuperset);
        EXPECT_EQ(set.SetEquals(c.other), c.equals);
        EXPECT_EQ(set.Overlaps(c.other), c.overlaps);
    }
}

TEST(SerializableHashSetTest, set_changes_by_another_sequence_or_by_itself) {
    using Set = SerializableHashSet<int>;
    struct Case {
        const char* op;
        void (Set::*apply)(const std::vector<int>&);
        std::vector<int> other;
        std::vector<int> expected;
    };
    // In the last row 3 is in both and goes, while the doubled 4 must be added once; toggling for
    // each occurrence would add it and take it out again.
    const Case cases[] = {{"UnionWith", &Set::UnionWith<std::vector<int>>, {3, 4, 4}, {1, 2, 3, 4}},
                          {"ExceptWith", &Set::ExceptWith<std::vector<int>>, {2, 9}, {1, 3}},
                          {"IntersectWith", &Set::IntersectWith<std::vector<int>>, {2, 3, 9, 3}, {2, 3}},
                          {"SymmetricExceptWith", &Set::SymmetricExceptWith<std::vector<int>>, {3, 4, 4}, {1, 2, 4}}};
    for (const Case& c : cases) {
        // The operations change the set in place, so each row starts from a new one.
        Set set(std::vector<int>{1, 2, 3});
        (set.*c.apply)(c.other);
        EXPECT_EQ(Items(set), c.expected) << c.op;
    }

    SerializableHashSet<int> set(std::vector<int>{1, 2, 3});
    // Passing the set to itself means reading the sequence that is being changed, which could
    // invalidate the iteration. Union and intersection must leave it whole, and both kinds of
    // except must empty it.
    set.UnionWith(set);
    set.IntersectWith(set);
    EXPECT_EQ(Items(set), (std::vector<int>{1, 2, 3}));
    EXPECT_TRUE(set.SetEquals(set));
    set.SymmetricExceptWith(set);
    EXPECT_EQ(set.Count(), 0);
    set.Add(5);
    set.ExceptWith(set);
    EXPECT_EQ(set.Count(), 0);

    std::vector<int> array{7, 7, 7, 7};
    // The arguments after the array are the start index and the number of items, so just slot 1 is
    // written. The set has no fixed order, so either item may land there.
    SerializableHashSet<int>(std::vector<int>{4, 5}).CopyTo(array, 1, 1);
    EXPECT_EQ(array[0], 7);
    EXPECT_TRUE(array[1] == 4 || array[1] == 5);
    EXPECT_EQ(array[2], 7) << "only count items are written";
}

} // namespace
} // namespace framework_tests
