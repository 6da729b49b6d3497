/*
 * Exercises the full-screen fade overlay by requesting fades, letting simulated time pass and
 * reading back its colour, target and ping-pong flag. Requests act on one shared ScreenFade, so a
 * later one can replace a running fade or be refused by it. Time advances in 0.02 s frames, on
 * which the expected alpha values depend.
 */
#include <gtest/gtest.h>

#include "engine/render/draw_recorder.h"
#include "framework/core/fade/screen_fade.h"
#include "framework_fixture.h"

namespace framework_tests {
namespace {

using TarvikFPSRuntime::ScreenFade;
using TarvikFPSRuntime::ScreenFadeProperties;

class ScreenFadeTest : public FrameworkFixture {
protected:
    // Fetched after the base fixture has reset the statics, because base members are initialised
    // first.
    ScreenFade& fade = *ScreenFade::Instance();
    float Alpha() const { return fade.GetCurrentColor().a; }
};

TEST_F(ScreenFadeTest, the_overlay_is_drawn_over_the_whole_screen_at_depth_minus_two_and_starts_clear) {
    Frames(1);
    const auto& calls = engine::draw_recorder::frame_calls();
    // One call is expected although the overlay is fully clear, so it is drawn even when nothing
    // is fading.
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].depth, -2);
    EXPECT_EQ(calls[0].area.width, 1920);
    EXPECT_EQ(calls[0].area.height, 1080);
    EXPECT_EQ(calls[0].tint, engine::colour::clear());
}

TEST_F(ScreenFadeTest, a_ping_pong_fades_in_then_out_by_itself_and_a_second_request_is_ignored) {
    fade.PingPongFade();
    EXPECT_TRUE(fade.IsPingPonging());
    // Red at speed 100 differs from the running fade in both colour and pace, so accepting it
    // would change the target checked below.
    fade.PingPongFade(ScreenFadeProperties(engine::colour::red(), 100, 100));
    Seconds(1);
    EXPECT_GT(Alpha(), 0.9f);
    EXPECT_EQ(fade.GetTargetColor(), engine::colour::black()) << "the first ping-pong's settings hold";
    Seconds(3);
    EXPECT_FALSE(fade.IsPingPonging());
    EXPECT_LT(Alpha(), 0.01f);
}

TEST_F(ScreenFadeTest, a_fade_out_keeps_the_colour_and_a_fade_in_ends_a_ping_pong) {
    fade.InFade(engine::colour::red());
    Seconds(3);
    fade.OutFade(5);
    Seconds(3);
    EXPECT_LT(Alpha(), 0.01f);
    // OutFade is given only a speed, and it lowers alpha while leaving the red channel at 1.
    EXPECT_NEAR(fade.GetCurrentColor().r, 1.0f, 1e-3f) << "still red";
    fade.PingPongFade();
    Frames(2);
    fade.InFade(engine::colour::blue(), 3);
    EXPECT_FALSE(fade.IsPingPonging());
    Seconds(5);
    EXPECT_EQ(fade.GetTargetColor(), engine::colour::blue());
    EXPECT_GT(Alpha(), 0.99f);
}

TEST_F(ScreenFadeTest, a_ping_pong_to_an_almost_clear_colour_ends_in_its_first_step) {
    fade.PingPongFade(ScreenFadeProperties(engine::colour::black().with_alpha(0.005f), 3, 3));
    // No frame runs before this check, so the first step is taken inside the PingPongFade call
    // itself.
    EXPECT_FALSE(fade.IsPingPonging());
}

TEST_F(ScreenFadeTest, a_fade_out_clears_at_the_speed_it_is_given) {
    struct Case {
        float speed;
        float low, high; // alpha 0.2 s after the fade out began: (1 - speed x 0.02)^10
    };
    // Ten frames at speed 1 leave 0.98^10, about 0.82, and at speed 10 leave 0.8^10, about 0.11;
    // the limits enclose these values.
    for (const Case c : {Case{1, 0.78f, 0.86f}, Case{10, 0.08f, 0.14f}}) {
        // The high speed brings alpha to nearly 1 before each case, so both fade outs start from
        // the same level.
        fade.InFade(engine::colour::red(), 100);
        Seconds(1);
        ASSERT_GT(Alpha(), 0.999f);
        fade.OutFade(c.speed);
        Frames(10);
        EXPECT_GT(Alpha(), c.low) << c.speed;
        EXPECT_LT(Alpha(), c.high) << c.speed;
    }
}

} // namespace
} // namespace framework_tests
