/*
 * Checks the two kinds of mapping asset, one indexed by position and one keyed by texture, when
 * they are filled in code. Both answer a failed lookup with a default value instead of an error.
 * The indexed kind ignores writes outside its array, while the keyed kind accepts new keys through
 * Add or SetValue.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

#include "engine/render/texture.h"
#include "framework/core/mapping/decal_mapping.h"
#include "framework/core/mapping/scriptable_mapping_array.h"

namespace framework_tests {
namespace {

using TarvikFPSRuntime::DecalMapping;
using TarvikFPSRuntime::Serialization::Collections::PoolObjectStorage;

// The zero defaults are what a lookup outside the array returns, so the stored rows use other
// damage values.
struct Band {
    float distance = 0;
    int damage = 0;
};
class BandMapping final : public TarvikFPSRuntime::ScriptableMappingArray<Band> {};

TEST(ScriptableMappingArrayTest, indices_outside_the_array_read_the_default_and_write_nothing) {
    BandMapping mapping;
    EXPECT_EQ(mapping.GetMappingLength(), 0) << "no array";
    EXPECT_EQ(mapping.GetMappingValue(0).damage, 0);
    mapping.SetMappingValues(std::vector<Band>{{1, 10}, {5, 3}});
    // 2 is the first index past the end. The write of 9 must be dropped and must not make the
    // array longer.
    for (int index : {2, -1, -100}) {
        EXPECT_EQ(mapping.GetMappingValue(index).damage, 0) << index;
        mapping.SetMappingValue(index, {9, 9});
    }
    EXPECT_EQ(mapping.GetMappingValue(1).damage, 3);
    EXPECT_EQ(mapping.GetMappingLength(), 2);
    mapping.SetMappingValue(1, {6, 4});
    EXPECT_EQ(mapping.GetMappingValue(1).damage, 4);
}

TEST(ScriptableMappingDictionaryTest, a_mapping_made_in_code_works_from_an_empty_dictionary) {
    DecalMapping mapping;
    auto mud = std::make_shared<engine::texture>("mud", 1, 1);
    // Same name and size but a separate object, so it must count as a different key.
    auto same_name = std::make_shared<engine::texture>("mud", 1, 1);
    EXPECT_EQ(mapping.GetMappingLength(), 0);
    EXPECT_TRUE(mapping.Add(mud, PoolObjectStorage()));
    EXPECT_TRUE(mapping.ContainsKey(mud));
    EXPECT_FALSE(mapping.ContainsKey(same_name)) << "surfaces are told apart by identity";

    // Holds one empty handle, which is enough to tell this storage from an empty one by its size.
    std::vector<engine::handle<TarvikFPSRuntime::PoolObject>> one(1);
    EXPECT_FALSE(mapping.Add(mud, PoolObjectStorage(one))) << "a present key keeps its old value";
    EXPECT_TRUE(mapping.GetValue(mud).GetData().empty());
    mapping.SetValue(mud, PoolObjectStorage(one));
    EXPECT_EQ(mapping.GetValue(mud).GetData().size(), 1u);

    // Filled beforehand to show that a failed lookup resets the output.
    PoolObjectStorage found(one);
    EXPECT_FALSE(mapping.TryGetValue(same_name, found));
    EXPECT_TRUE(found.GetData().empty()) << "false and the default";
    EXPECT_FALSE(mapping.Remove(same_name));
    EXPECT_TRUE(mapping.Remove(mud));
    // Setting an absent key inserts it, which gives the clearing below something to remove.
    mapping.SetValue(same_name, PoolObjectStorage());
    mapping.ClearMapping();
    EXPECT_EQ(mapping.GetMappingLength(), 0);
}

} // namespace
} // namespace framework_tests
