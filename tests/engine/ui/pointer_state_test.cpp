/*
 * Checks that a pointer hold shows from the next frame and lasts until the frame after its
 * release, with and without touch support.
 */
#include <gtest/gtest.h>

#include "engine/core/world.h"
#include "engine/input/input_state.h"
#include "engine/ui/pointer_state.h"

namespace {

using engine::pointer_state;

class pointer : public ::testing::TestWithParam<bool> {
protected:
    engine::world w;
};

TEST_P(pointer, held_shows_from_the_next_frame_until_let_go) {
    auto& in = engine::input_state::current();
    in.set_touch_supported(GetParam());
    pointer_state::hold(true);
    // The request is made between frames, so nothing may change until the world steps.
    EXPECT_FALSE(pointer_state::held());
    w.step(0.02f);
    EXPECT_TRUE(pointer_state::held());
    EXPECT_EQ(in.touch_count(), GetParam() ? 1 : 0) << "a finger where the device has touch";
    // A second step shows that the hold lasts without being asked for again.
    w.step(0.02f);
    EXPECT_TRUE(pointer_state::held());
    pointer_state::hold(false);
    w.step(0.02f);
    EXPECT_FALSE(pointer_state::held());
}

INSTANTIATE_TEST_SUITE_P(touch_or_mouse, pointer, ::testing::Bool());

} // namespace
