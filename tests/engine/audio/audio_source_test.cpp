/*
 * Follows an audio source through play, pause, stop and one-shots while the world's steps move its
 * clock. No sound is needed: playback is judged from is_playing and time, and the requests from
 * the source's records and counters. A static event reports sounds that start, and tests that
 * listen to it remove their observer again. Clips are given a length in seconds, and step sizes
 * are chosen so that a clip's end falls on a known step.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/app/log.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/world.h"

namespace {

using engine::audio_clip;
using engine::audio_record_kind;
using engine::audio_source;

struct audio_fixture : ::testing::Test {
    engine::world w;
    engine::scene_object& o = w.create_object("speaker");
    audio_source& s = o.add_component<audio_source>();
    std::shared_ptr<audio_clip> one_second = std::make_shared<audio_clip>("shot", 1.0f);
    std::shared_ptr<audio_clip> long_clip = std::make_shared<audio_clip>("music", 10.0f);
};

TEST_F(audio_fixture, one_shots_overlap_are_recorded_and_reported) {
    std::vector<std::string> heard;
    // The reported volume is the source's volume times the one-shot's scale: 0.5 times 1 gives 50,
    // and 0.5 times 0.5 gives 25.
    const auto token = audio_source::on_sound_played().add([&](const engine::sound_played& p) {
        heard.push_back(p.source.object().name() + " " + p.clip.name() + (p.one_shot ? " once " : " ") +
                        std::to_string(static_cast<int>(p.volume * 100)));
    });
    s.set_volume(0.5f);
    s.play_one_shot(one_second);
    w.step(0.5f);
    s.play_one_shot(one_second, 0.5f);
    EXPECT_EQ(s.one_shot_count(), 2);
    ASSERT_EQ(s.records().size(), 2u);
    EXPECT_EQ(s.records()[1].kind, audio_record_kind::one_shot);
    EXPECT_EQ(s.records()[1].clip, one_second);
    EXPECT_FLOAT_EQ(s.records()[1].volume_scale, 0.5f);
    // The entry is stamped with the time of the call, half a second after the first one.
    EXPECT_DOUBLE_EQ(s.records()[1].time, 0.5);
    EXPECT_EQ(heard, (std::vector<std::string>{"speaker shot once 50", "speaker shot once 25"}));

    // The first shot covers 0 to 1 s and the second 0.5 to 1.5 s. At 1.25 s one is left, so
    // is_playing must look at the one-shots as well as the clip.
    w.step(0.75f);
    EXPECT_TRUE(s.is_playing()) << "the second one-shot still sounds at 1.25 s";
    w.step(0.25f);
    EXPECT_FALSE(s.is_playing()) << "both have ended at 1.5 s";
    // The event belongs to the class and the observer refers to a local vector, so it has to be
    // removed before that vector goes away.
    audio_source::on_sound_played().remove(token);
}

TEST_F(audio_fixture, a_one_shot_without_clip_is_refused) {
    engine::log_capture logs;
    s.play_one_shot(nullptr);
    EXPECT_EQ(s.one_shot_count(), 0);
    // A refused one-shot leaves no record, unlike a play without a clip, which is counted.
    EXPECT_TRUE(s.records().empty());
    EXPECT_TRUE(logs.contains(engine::log_level::warning, "without a clip"));
}

TEST_F(audio_fixture, a_played_clip_stops_after_its_length_on_real_time_unless_looped) {
    struct row {
        bool loop;
        float time_scale;
        double seconds;
        bool playing;
    };
    // The end itself counts as stopped, as after exactly 1.0 s. With time scale 0 the clip still
    // runs out, which shows that the clock ignores the scale.
    const row rows[] = {
        {false, 1, 0.5, true},  {false, 1, 1.0, false}, {false, 0, 0.5, true},
        {false, 0, 1.5, false}, {true, 1, 3.5, true},
    };
    for (const row& r : rows) {
        engine::world::current().set_time_scale(r.time_scale);
        s.set_clip(one_second);
        s.set_loop(r.loop);
        s.play();
        w.run_seconds(r.seconds, 0.25f);
        EXPECT_EQ(s.is_playing(), r.playing)
            << "loop " << r.loop << " scale " << r.time_scale << " after " << r.seconds << " s";
        // The rows share one source, so playback, above all the looped one, is ended before the
        // next row.
        s.stop();
    }
}

TEST_F(audio_fixture, play_restarts_the_clip_and_time_follows_it) {
    s.set_clip(long_clip);
    s.play();
    w.run_seconds(2.0, 0.5f);
    EXPECT_FLOAT_EQ(s.time(), 2.0f);
    // Playing again while the clip sounds goes back to 0 instead of continuing, and counts as a
    // second play.
    s.play();
    EXPECT_FLOAT_EQ(s.time(), 0.0f);
    EXPECT_EQ(s.play_count(), 2);
}

TEST_F(audio_fixture, pause_holds_the_clock_and_un_pause_goes_on) {
    s.set_clip(one_second);
    s.play();
    w.step(0.5f);
    s.pause();
    EXPECT_FALSE(s.is_playing());
    EXPECT_TRUE(s.is_paused());
    // These 5 seconds are far longer than the clip; they must not count, so time is still 0.5
    // after the pause and another 0.5 s ends it.
    w.step(5.0f);
    s.un_pause();
    EXPECT_TRUE(s.is_playing());
    EXPECT_FLOAT_EQ(s.time(), 0.5f);
    w.step(0.5f);
    EXPECT_FALSE(s.is_playing());
}

TEST_F(audio_fixture, stop_ends_the_clip_and_the_one_shots_and_is_recorded) {
    s.set_clip(long_clip);
    s.play();
    // The one-shot is as long as the clip, so is_playing can turn false only if stop ends both.
    s.play_one_shot(long_clip);
    s.stop();
    EXPECT_FALSE(s.is_playing());
    EXPECT_EQ(s.stop_count(), 1);
    EXPECT_EQ(s.records().back().kind, audio_record_kind::stop);
}

TEST_F(audio_fixture, a_new_clip_replaces_the_one_playing) {
    s.set_clip(long_clip);
    s.play();
    // Changing the clip stops playback and does not start the new one; that takes another play.
    s.set_clip(one_second);
    EXPECT_FALSE(s.is_playing());
    s.play();
    EXPECT_EQ(s.records().back().clip, one_second);
    EXPECT_TRUE(s.is_playing());
}

TEST_F(audio_fixture, a_switched_off_source_refuses_to_play_and_switching_off_stops_it) {
    s.set_clip(long_clip);
    s.play();
    s.set_enabled(false);
    EXPECT_FALSE(s.is_playing());
    // Capturing starts after the first play, so the log holds just the two refusals below.
    engine::log_capture logs;
    s.play();
    // Now the source is enabled but its object is inactive, which is enough for a refusal. Both
    // refused calls leave their counters as they were.
    o.set_active(false);
    s.set_enabled(true);
    s.play_one_shot(one_second);
    EXPECT_EQ(s.play_count(), 1);
    EXPECT_EQ(s.one_shot_count(), 0);
    EXPECT_EQ(logs.count("cannot"), 2);
}

TEST_F(audio_fixture, a_play_without_clip_is_recorded_but_sounds_nothing) {
    int reports = 0;
    const auto token = audio_source::on_sound_played().add([&](const engine::sound_played&) { ++reports; });
    s.play();
    // The request is counted although nothing sounds, so play_count does not prove that a sound
    // started; the event does.
    EXPECT_EQ(s.play_count(), 1);
    EXPECT_FALSE(s.is_playing());
    EXPECT_EQ(reports, 0);
    audio_source::on_sound_played().remove(token);
}

TEST_F(audio_fixture, volume_and_spatial_blend_are_clamped) {
    // Input and expected value: both settings are limited to 0 to 1, so -1 gives 0 and 3 gives 1.
    const float cases[][2] = {{-1, 0}, {0.25f, 0.25f}, {3, 1}};
    for (const auto& c : cases) {
        s.set_volume(c[0]);
        s.set_spatial_blend(c[0]);
        EXPECT_FLOAT_EQ(s.volume(), c[1]);
        EXPECT_FLOAT_EQ(s.spatial_blend(), c[1]);
    }
}

TEST_F(audio_fixture, copies_keep_settings_but_not_playback) {
    s.set_clip(long_clip);
    s.set_volume(0.3f);
    s.set_loop(true);
    s.play();
    // Copied while playing: clip, volume and loop go along, but the copy is silent and has an
    // empty record.
    auto& copy = w.instantiate(s);
    EXPECT_EQ(copy.clip(), long_clip);
    EXPECT_FLOAT_EQ(copy.volume(), 0.3f);
    EXPECT_TRUE(copy.loop());
    EXPECT_FALSE(copy.is_playing());
    EXPECT_TRUE(copy.records().empty());
}

} // namespace
