/*
 * Checks the global listener's volume and pause flag, which are static and therefore shared
 * between tests.
 */
#include <gtest/gtest.h>

#include "engine/audio/audio_listener.h"

namespace {

using engine::audio_listener;

struct listener : ::testing::Test {
    // Reset before and after, so neither earlier tests nor this one leave a setting behind.
    listener() { audio_listener::reset(); }
    ~listener() override { audio_listener::reset(); }
};

TEST_F(listener, volume_is_stored_as_written) {
    EXPECT_FLOAT_EQ(audio_listener::volume(), 1.0f);
    // 10 is kept as it is: unlike a source's volume, this one is not clamped to 1.
    for (const float v : {0.0f, 1.0f, 10.0f, 0.35f}) {
        audio_listener::set_volume(v);
        EXPECT_FLOAT_EQ(audio_listener::volume(), v);
    }
}

TEST_F(listener, pause_flag_and_reset) {
    audio_listener::set_paused(true);
    audio_listener::set_volume(0);
    EXPECT_TRUE(audio_listener::paused());
    audio_listener::reset();
    EXPECT_FALSE(audio_listener::paused());
    EXPECT_FLOAT_EQ(audio_listener::volume(), 1.0f);
}

} // namespace
