/*
 * Checks the table that maps layer numbers to names in both directions and builds masks from
 * names. The table is shared state reached through static calls, so the fixture's destructor
 * resets it and names set by one test cannot reach the next.
 */
#include <gtest/gtest.h>

#include "engine/physics/layer_mask.h"
#include "engine/physics/layer_names.h"

namespace {

using engine::layer_names;

class layer_table : public ::testing::Test {
protected:
    ~layer_table() override { layer_names::reset(); }
};

TEST_F(layer_table, answers_the_engine_layers_by_name_and_number) {
    struct row {
        int layer;
        const char* name;
    };
    for (const row r :
         {row{0, "Default"}, row{1, "TransparentFX"}, row{2, "Ignore Raycast"}, row{4, "Water"}, row{5, "UI"}}) {
        EXPECT_EQ(layer_names::layer_of(r.name), r.layer);
        EXPECT_EQ(layer_names::name_of(r.layer), r.name);
    }
    EXPECT_EQ(layer_names::layer_of("Ignore Raycast"), engine::ignore_queries_layer);
    // Layer 3 lies in range but has no name, while -1 and 32 lie just outside it; all three read
    // as an empty string.
    EXPECT_EQ(layer_names::name_of(3), "");
    EXPECT_EQ(layer_names::name_of(-1), "");
    EXPECT_EQ(layer_names::name_of(32), "");
    EXPECT_EQ(layer_names::layer_of(""), -1);
    EXPECT_EQ(layer_names::layer_of("Nowhere"), -1);
}

TEST_F(layer_table, the_game_names_its_own_layers_and_masks_come_from_names) {
    EXPECT_TRUE(layer_names::set_name(11, "Enemy"));
    EXPECT_TRUE(layer_names::set_name(21, "Player"));
    EXPECT_EQ(layer_names::layer_of("Enemy"), 11);
    EXPECT_EQ(layer_names::name_of(21), "Player");
    // An unknown name adds no bit: 2097152 for Player plus 32 for UI gives 2097184.
    EXPECT_EQ(layer_names::mask_of({"Player", "UI", "Nowhere"}), (1 << 21) | (1 << 5));
    EXPECT_FALSE(layer_names::set_name(32, "Beyond")) << "refused with a log line";
    EXPECT_FALSE(layer_names::set_name(5, "Menus")) << "the engine's own layers keep their names";
    EXPECT_EQ(layer_names::name_of(5), "UI");
    layer_names::reset();
    EXPECT_EQ(layer_names::layer_of("Enemy"), -1);
    EXPECT_EQ(layer_names::layer_of("UI"), 5);
}

} // namespace
