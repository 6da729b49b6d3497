/*
 * Tests the terrain data asset and the terrain component that places it in a world. The data tests
 * build a small map with known weights or heights, then read it back singly, in blocks and after
 * resizing. Refused input is checked twice over: the log must say so and the earlier state must
 * still be there. The last test puts terrains into a world and follows the list of active ones as
 * objects and components are switched off.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "engine/app/log.h"
#include "engine/core/world.h"
#include "engine/terrain/terrain.h"
#include "engine/terrain/terrain_data.h"

namespace {

using engine::terrain;
using engine::terrain_data;

// Builds a 4 by 2 map with three layers whose weights differ by x, by z and not at all, so a
// mixed-up index shows as a wrong value. Size and layers are set before the weights because a
// weight needs a texel and a layer to go to.
std::shared_ptr<terrain_data> painted() {
    auto d = std::make_shared<terrain_data>("island");
    d->set_size({100, 50, 200});
    d->set_alphamap_size(4, 2);
    auto grass = std::make_shared<engine::texture>("grass", 1, 1);
    auto sand = std::make_shared<engine::texture>("sand", 1, 1);
    auto rock = std::make_shared<engine::texture>("rock", 1, 1);
    d->set_layers({{"grass", grass}, {"sand", sand}, {"rock", rock}});
    // Texel (x, z) weighs x / 10 on layer 0, z / 10 on layer 1 and 0.5 on layer 2.
    for (int z = 0; z < 2; ++z)
        for (int x = 0; x < 4; ++x) {
            d->set_weight(x, z, 0, static_cast<float>(x) / 10);
            d->set_weight(x, z, 1, static_cast<float>(z) / 10);
            d->set_weight(x, z, 2, 0.5f);
        }
    return d;
}

TEST(terrain_data, weights_read_back_per_texel_and_layer) {
    const auto d = painted();
    EXPECT_EQ(d->alphamap_width(), 4);
    EXPECT_EQ(d->alphamap_height(), 2);
    EXPECT_EQ(d->layer_count(), 3);
    EXPECT_EQ(d->layers()[1].diffuse->name(), "sand");
    EXPECT_FLOAT_EQ(d->weight(3, 1, 0), 0.3f);
    EXPECT_FLOAT_EQ(d->weight(3, 1, 1), 0.1f);
    // The width is 4, so x runs from 0 to 3 and 4 is the first texel outside.
    EXPECT_FLOAT_EQ(d->weight(4, 0, 0), 0.0f) << "outside the map reads 0";
}

TEST(terrain_data, blocks_are_indexed_z_then_x_then_layer) {
    const auto d = painted();
    const auto whole = d->alphamaps(0, 0, 4, 2);
    ASSERT_EQ(whole.weights.size(), 4u * 2u * 3u);
    EXPECT_EQ(whole.layers, 3);
    for (int z = 0; z < 2; ++z)
        for (int x = 0; x < 4; ++x) {
            EXPECT_FLOAT_EQ(whole.at(z, x, 0), static_cast<float>(x) / 10);
            EXPECT_FLOAT_EQ(whole.at(z, x, 1), static_cast<float>(z) / 10);
        }
    // Indices into a block count from its own corner: z 0, x 1 in a block starting at (2, 1) is
    // texel (3, 1) of the map, which weighs 0.3 on layer 0.
    const auto part = d->alphamaps(2, 1, 2, 1);
    EXPECT_FLOAT_EQ(part.at(0, 1, 0), 0.3f);
}

TEST(terrain_data, a_block_outside_the_map_is_empty_and_logged) {
    const auto d = painted();
    engine::log_capture logs;
    struct row {
        int x, z, w, h;
    };
    // The rows overrun on the right (3 + 2 > 4), start left of the map, overrun in z (1 + 2 > 2)
    // and have a negative width. Each must log one message, which makes the count of 4 below.
    for (const row r : {row{3, 0, 2, 1}, row{-1, 0, 1, 1}, row{0, 1, 1, 2}, row{0, 0, -1, 1}}) {
        EXPECT_TRUE(d->alphamaps(r.x, r.z, r.w, r.h).empty());
    }
    EXPECT_EQ(logs.count("outside the map"), 4);
}

TEST(terrain_data, resizing_keeps_the_weights_that_remain) {
    auto d = painted();
    // Width shrinks from 4 to 2 while height grows from 2 to 3, so one call covers both dropped
    // and added texels.
    d->set_alphamap_size(2, 3);
    EXPECT_FLOAT_EQ(d->weight(1, 1, 1), 0.1f);
    EXPECT_FLOAT_EQ(d->weight(1, 2, 2), 0.0f) << "new texels weigh 0";
    // Dropping the third layer must leave the weights of the first two alone, though the number of
    // weights per texel changes.
    d->set_layers({d->layers()[0], d->layers()[1]});
    EXPECT_EQ(d->layer_count(), 2);
    EXPECT_FLOAT_EQ(d->weight(1, 0, 0), 0.1f);
    engine::log_capture logs;
    d->set_alphamap_size(-2, 3);
    EXPECT_EQ(d->alphamap_width(), 2);
    EXPECT_TRUE(logs.contains("refused"));
}

TEST(terrain_data, heights_are_shares_of_the_height_clamped_and_read_at_the_nearest_sample) {
    terrain_data d("hill");
    d.set_size({100, 40, 100});
    EXPECT_EQ(d.heightmap_resolution(), 0);
    EXPECT_FLOAT_EQ(d.height(1, 1), 0.0f) << "without samples the terrain is flat at its position";
    // Row by row, z outer: (0,0) (1,0) (2,0) / (0,1) ... A share above 1, below 0 or not a number is clamped.
    d.set_heights(3, {0.0f, 0.25f, 0.5f, 0.75f, 1.0f, 2.0f, -1.0f, std::nanf(""), 0.5f});
    EXPECT_EQ(d.heightmap_resolution(), 3);
    // Sample (1, 0) is the second of the list: 0.25 of the height 40 is 10. Sample (0, 1) is the
    // fourth, 0.75, which gives 30.
    EXPECT_FLOAT_EQ(d.height(1, 0), 10.0f);
    EXPECT_FLOAT_EQ(d.height(0, 1), 30.0f) << "rows run along x, z picks the row";
    EXPECT_FLOAT_EQ(d.height(1, 1), 40.0f);
    EXPECT_FLOAT_EQ(d.height(2, 1), 40.0f) << "a share above 1 is the full height";
    EXPECT_FLOAT_EQ(d.height(0, 2), 0.0f) << "below 0 is the terrain's foot";
    EXPECT_FLOAT_EQ(d.height(1, 2), 0.0f) << "not a number reads 0";
    // x 5 is held to 2 and z -3 to 0, so this reads the third sample, 0.5 of 40.
    EXPECT_FLOAT_EQ(d.height(5, -3), d.height(2, 0)) << "outside the grid reads the nearest sample";
    EXPECT_FLOAT_EQ(d.heights().highest(), 1.0f);
}

TEST(terrain_data, a_height_map_of_the_wrong_shape_is_refused_and_the_old_one_kept) {
    terrain_data d("hill");
    d.set_size({100, 40, 100});
    d.set_heights(2, {0.5f, 0.5f, 0.5f, 0.5f});
    struct row {
        int resolution;
        std::size_t samples;
    };
    // A map needs resolution × resolution samples, so 3 with 4 samples falls short of 9. The rows
    // 1 with 1, 0 with 0 and -2 with 4 do match that product, so they are refused for the
    // resolution itself. The last row is one past the limit and passes no samples, which spares a
    // huge allocation.
    for (const row r :
         {row{3, 4}, row{1, 1}, row{0, 0}, row{-2, 4}, row{terrain_data::max_heightmap_resolution + 1, 0}}) {
        engine::log_capture logs;
        d.set_heights(r.resolution, std::vector<float>(r.samples, 1.0f));
        EXPECT_TRUE(logs.contains("refused")) << r.resolution;
        EXPECT_EQ(d.heightmap_resolution(), 2) << r.resolution;
        // The old share 0.5 gives 20; had the new samples of 1 been taken, this would read 40.
        EXPECT_FLOAT_EQ(d.height(1, 1), 20.0f) << r.resolution;
    }
}

TEST(terrain, active_terrains_are_listed_in_add_order_with_their_positions) {
    engine::world w;
    auto& a = w.create_object("A");
    a.transform().set_position({-50, 0, -100});
    a.add_component<terrain>(painted());
    auto& b = w.create_object("B");
    b.add_component<terrain>();
    auto& c = w.create_object("C");
    auto& ct = c.add_component<terrain>(painted());

    // Asks for the list afresh on each call, so the same lambda shows it before and after the
    // switches below.
    auto names = [] {
        std::vector<std::string> out;
        for (auto* t : terrain::active_terrains()) out.push_back(t->object().name());
        return out;
    };
    EXPECT_EQ(names(), (std::vector<std::string>{"A", "B", "C"}));
    EXPECT_EQ(terrain::active_terrains()[0]->position(), (engine::vec3{-50, 0, -100}));
    EXPECT_EQ(terrain::active_terrains()[1]->data(), nullptr) << "terrain data may be missing";
    // One terrain goes off through its object and the other through its component; either is
    // enough to leave the list.
    b.set_active(false);
    ct.set_enabled(false);
    EXPECT_EQ(names(), (std::vector<std::string>{"A"}));
}

} // namespace
