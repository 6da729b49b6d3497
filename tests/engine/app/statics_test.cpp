/*
 * Checks what reset_all puts back: the engine's own settings without any registration, and
 * whatever callbacks were handed to register_reset. The two counters live as long as the process
 * and are not zeroed between tests, so the tests compare with a value read just before the reset.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/app/random.h"
#include "engine/app/statics.h"
#include "engine/audio/audio_listener.h"
#include "engine/render/material.h"
#include "engine/render/render_settings.h"

namespace {

int counted = 0;
int late = 0;
void count() { ++counted; }
void count_late() { ++late; }
void register_late() { engine::statics::register_reset(&count_late); }

TEST(statics, the_engine_s_own_statics_reset_without_anyone_registering_them) {
    engine::audio_listener::set_volume(0.25f);
    engine::audio_listener::set_paused(true);
    engine::render_settings::set_skybox(std::make_shared<engine::material>());
    engine::random::set_seed(7);
    engine::statics::reset_all();
    EXPECT_EQ(engine::audio_listener::volume(), 1);
    EXPECT_FALSE(engine::audio_listener::paused());
    EXPECT_EQ(engine::render_settings::skybox(), nullptr);
    EXPECT_EQ(engine::random::seed(), engine::random::default_seed);
}

TEST(statics, a_registered_reset_runs_once_per_reset_however_often_it_was_registered) {
    engine::statics::register_reset(&count);
    engine::statics::register_reset(&count);
    const int before = counted;
    engine::statics::reset_all();
    EXPECT_EQ(counted, before + 1);
    engine::statics::reset_all();
    EXPECT_EQ(counted, before + 2);
}

TEST(statics, a_reset_registered_by_a_reset_runs_from_the_next_reset_on) {
    engine::statics::register_reset(&register_late);
    const int before = late;
    engine::statics::reset_all();
    EXPECT_EQ(late, before);
    // register_late runs a second time here and registers count_late again, yet late rises by one
    // only: the repeated registration does not add a second call.
    engine::statics::reset_all();
    EXPECT_EQ(late, before + 1);
}

} // namespace
