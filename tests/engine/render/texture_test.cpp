/*
 * Pins down how a texture's pixels behave under clamped access, fills and single writes, and that
 * a texture without area ignores writes and reads as clear.
 */
#include <gtest/gtest.h>

#include "engine/app/log.h"
#include "engine/render/texture.h"

namespace {

using engine::colour;
using engine::texture;

TEST(texture, pixels_start_filled_and_coordinates_clamp_to_the_edge) {
    texture t("marker", 2, 3, colour::blue());
    EXPECT_EQ(t.pixel(1, 2), colour::blue());
    t.set_pixel(1, 2, colour::red());
    // On this 2 x 3 texture (5, 9) clamps to (1, 2), the pixel just written.
    EXPECT_EQ(t.pixel(5, 9), colour::red()) << "beyond the top right reads the corner";
    t.set_pixel(-3, -3, colour::green());
    EXPECT_EQ(t.pixel(0, 0), colour::green()) << "writes clamp too";
    t.apply();
    EXPECT_EQ(t.apply_count(), 1);
}

TEST(texture, pixels_read_the_latest_fill_until_written_and_keep_their_writes_after_it) {
    texture t("scope view", 4, 4, colour::blue());
    t.fill(colour::red());
    EXPECT_EQ(t.pixel(2, 2), colour::red());
    // The first write after a fill must start from the filled colour, not from the one given to
    // the constructor.
    t.set_pixel(0, 0, colour::green());
    EXPECT_EQ(t.pixel(0, 0), colour::green());
    EXPECT_EQ(t.pixel(3, 3), colour::red()) << "the other pixels as last filled, not as made";
    t.fill(colour::white());
    EXPECT_EQ(t.pixel(0, 0), colour::white()) << "a fill covers what was written";
    t.set_pixel(3, 3, colour::black());
    EXPECT_EQ(t.pixel(0, 0), colour::white());
    EXPECT_EQ(t.pixel(3, 3), colour::black());
}

TEST(texture, refused_sizes_give_an_empty_texture_that_reads_clear) {
    engine::log_capture logs;
    texture t("bad", -1, texture::max_size + 1, colour::white());
    EXPECT_EQ(t.width(), 0);
    EXPECT_EQ(t.height(), 0);
    // One message for each refused side: -1 is below the range and max_size + 1 just above it.
    EXPECT_EQ(logs.count("refused"), 2);
    t.set_pixel(0, 0, colour::red());
    EXPECT_EQ(t.pixel(0, 0), colour::clear());
    t.fill(colour::red());
    EXPECT_EQ(t.pixel(0, 0), colour::clear()) << "nor a fill";
    texture flat("flat", 4, 0, colour::white());
    // Column 1 exists but no row does, so clamping alone cannot find a pixel to read.
    EXPECT_EQ(flat.pixel(1, 0), colour::clear()) << "one side 0 is empty too";
}

} // namespace
