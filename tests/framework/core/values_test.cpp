/*
 * Small value types are checked here for their defaults, conversions, equality and copying,
 * together with the layer and tag name tables. The animator types compare by the hash of their
 * name, so a rename has to bring the hash along. Tests that need a world or the project's layer
 * names run on the framework fixture; the others are plain tests. The player mask is kept after
 * its first use, which makes the order of calls matter in its test.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/anim/name_hash.h"
#include "framework/core/values/animator_state.h"
#include "framework/core/values/animator_value.h"
#include "framework/core/values/layer_names.h"
#include "framework/core/values/lnc.h"
#include "framework/core/values/ranged_float.h"
#include "framework/core/values/scene_item.h"
#include "framework/core/values/tnc.h"
#include "framework_fixture.h"

namespace framework_tests {
namespace {

using namespace TarvikFPSRuntime;

TEST(RangedFloatTest, limits_bound_the_ends_but_not_each_other) {
    RangedFloat r(2, 5);
    EXPECT_FLOAT_EQ(r.GetMinLimit(), 1);
    EXPECT_FLOAT_EQ(r.GetMaxLimit(), 6);
    r.SetMin(0);
    EXPECT_FLOAT_EQ(r.GetMin(), 1);
    // The lower end is checked against the lower limit alone, so 7 passes although max is 5 and
    // the upper limit 6. After SetMax(10) stops at 6 the range is 7 to 6: callers can't rely on
    // min being at most max.
    r.SetMin(7);
    EXPECT_FLOAT_EQ(r.GetMin(), 7) << "above max is allowed";
    r.SetMax(10);
    EXPECT_FLOAT_EQ(r.GetMax(), 6);
    EXPECT_EQ(RangedFloat(2, 5), RangedFloat(2, 5, -10, 10)) << "limits play no part in equality";
    EXPECT_EQ(RangedFloat(2, 5).GetHashCode(), RangedFloat(2, 5, 0, 9).GetHashCode());
    EXPECT_FALSE(RangedFloat(2, 5) == RangedFloat(2, 6));
    EXPECT_EQ(RangedFloat(0.5f, 2, 0, 3).ToString(), "Min: 0.5, Max: 2, Min Limit: 0, Max Limit: 3");
}

TEST(AnimatorStateTest, a_bare_name_gives_layer_zero_and_a_tenth_of_a_second_and_equality_is_by_hash) {
    // Copy initialisation allows one user-defined conversion, so this compiles only while the
    // constructor from std::string is not explicit.
    const AnimatorState fromName = std::string("Reload");
    EXPECT_EQ(fromName.GetLayer(), 0);
    EXPECT_FLOAT_EQ(fromName.GetFixedTime(), 0.1f);
    EXPECT_EQ(static_cast<int>(fromName), engine::string_to_hash("Reload"));
    EXPECT_EQ(static_cast<std::string>(fromName), "Reload");
    // Layer 2 and time 0.5 differ from the defaults and are ignored, as the name's hash is the
    // same.
    EXPECT_EQ(fromName, AnimatorState("Reload", 2, 0.5f));
    EXPECT_TRUE(fromName.Equals("Reload"));
    EXPECT_FALSE(fromName.Equals("Idle"));
    EXPECT_EQ(AnimatorState::none.GetNameHash(), engine::string_to_hash(""));

    AnimatorState renamed = fromName;
    // The hash must be made again here; with the old one, the renamed state would still equal
    // fromName.
    renamed.SetName("Idle");
    EXPECT_EQ(renamed.GetNameHash(), engine::string_to_hash("Idle"));
    EXPECT_FALSE(renamed == fromName);
}

TEST(AnimatorValueTest, comparing_with_a_text_compares_hashes) {
    const AnimatorValue speed = "Speed";
    EXPECT_TRUE(speed.Equals(std::string_view("Speed")));
    EXPECT_EQ(speed, AnimatorValue(std::string("Speed")));
    EXPECT_EQ(static_cast<int>(speed), engine::string_to_hash("Speed"));
    EXPECT_EQ(AnimatorValue::none.GetName(), "");
}

class Medkit final : public SceneItem {};

TEST(SceneItemTest, a_new_item_has_its_defaults_and_a_fresh_id_of_28_hex_digits) {
    const Medkit a, b;
    EXPECT_EQ(a.GetDisplayName(), "Item");
    EXPECT_EQ(a.GetDescription(), "Description of item.");
    EXPECT_EQ(a.GetSprite(), nullptr);
    EXPECT_EQ(a.GetID().size(), 28u);
    // npos means that no character falls outside the lowercase hex digits.
    EXPECT_EQ(a.GetID().find_first_not_of("0123456789abcdef"), std::string::npos);
    EXPECT_NE(a.GetID(), b.GetID());
    EXPECT_TRUE(a.GetDropObject().IsEmpty()) << "the empty drop object";
}

class SceneItemDropTest : public FrameworkFixture {};

TEST_F(SceneItemDropTest, the_drop_object_is_set_whole_and_carried_by_a_copy_of_the_item) {
    engine::scene_object& crate = w.create_template("RifleDrop");
    Medkit item;
    item.SetDropObject(TarvikFPSRuntime::DropObject(&crate, 12, nullptr, 1.5f, {0, 90, 0}));
    EXPECT_EQ(item.GetDropObject().GetDropObject(), &crate);
    EXPECT_EQ(item.GetDropObject().GetForce(), 12);
    // Copied before the item's drop object is cleared. The copy has its own DropObject, but that
    // still points to the same crate; the crate is not duplicated.
    const Medkit copy = item;
    item.SetDropObject(TarvikFPSRuntime::DropObject::none);
    EXPECT_TRUE(item.GetDropObject().IsEmpty());
    EXPECT_EQ(copy.GetDropObject().GetDropObject(), &crate) << "the copy keeps its own";
    EXPECT_EQ(copy.GetDropObject().GetDistance(), 1.5f);
}

class NameConstantsTest : public FrameworkFixture {};

TEST_F(NameConstantsTest, ignore_player_leaves_out_the_player_layer_or_bit_31_when_there_is_none) {
    EXPECT_EQ(LNC::IgnorePlayer(), ~(1 << 21));
    // Blanking the name after the first use does not change the mask already made; ResetForTests
    // below makes the next call build it again.
    LayerNames::SetLayerName(21, "");
    EXPECT_EQ(LNC::IgnorePlayer(), ~(1 << 21)) << "made once, at the first use";
    LNC::ResetForTests();
    EXPECT_EQ(LayerNames::NameToLayer("Player"), -1);
    // A missing layer is -1, whose low five bits are 31, so the mask has all bits but bit 31.
    EXPECT_EQ(LNC::IgnorePlayer(), 0x7fffffff);
}

TEST_F(NameConstantsTest, names_and_labels) {
    EXPECT_EQ(LNC::AllLayers()[3], "AI Friendly");
    // The position in the list is not the layer number: entry 0 is layer 21 and entry 5 is layer
    // 26.
    EXPECT_EQ(LNC::LayersWithIndex()[0], "Player: 21");
    EXPECT_EQ(LNC::LayersWithIndex()[5], "Remote Body: 26");
    EXPECT_EQ(TNC::AllTags[2], "FPCamera");
    EXPECT_EQ(TNC::CameraLayer, "FPWeaponLayer");
}

} // namespace
} // namespace framework_tests
