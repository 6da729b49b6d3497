/*
 * Exercises the sound player's three channels: effects, looping music and special lines, each with
 * its own audio source. A play call looks up the clip by name, reads the stored volume, sets it on
 * the source and reports the sound through on_sound_played. Unknown clips and unusable volumes end
 * in a logged warning instead of a failure. The tests advance the world by frames to let clips run
 * out, and load scenes to show that the player stays.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "engine/app/log.h"
#include "engine/core/world.h"
#include "engine/scene/scene_manager.h"
#include "engine/store/memory_store.h"
#include "services/sound_player.h"

namespace {

using engine::world;
using services::sound_kind;
using services::sound_player;

constexpr float frame = 0.02f;

// The declaration order matters. The store comes before the world so that it outlives it, since
// the player goes on reading volumes from it, and install() takes no world argument, so the world
// has to exist before the player is made.
struct studio {
    engine::memory_store store;
    world w;
    sound_player& player = sound_player::install(store);
    std::vector<std::string> heard;

    studio() {
        player.clips().add("ButtonClick", 0.2f);
        player.clips().add("GamePlay", 60.0f);
        player.clips().add("Police_BackUp", 2.0f);
        player.on_sound_played.add([this](sound_kind k, std::string_view name) {
            heard.push_back(std::string(services::sound_kind_name(k)) + " " + std::string(name));
        });
    }
    // The volume stays on the source after a play call, so this tells what the latest effect was
    // played at.
    float last_effect_volume() const { return player.effect_source()->volume(); }
};

TEST(sound_player, effects_play_at_the_stored_effect_volume) {
    struct row {
        const char* what;
        bool stored;
        float value;
        float expected;
    };
    for (const row& r : std::vector<row>{{"absent: 1", false, 0, 1.0f},
                                         {"stored half", true, 0.5f, 0.5f},
                                         {"stored silence", true, 0.0f, 0.0f},
                                         {"above 1 is held to 1", true, 3.0f, 1.0f}}) {
        // A fresh store for each row, so that the "absent" case really has no key and no row sees
        // the value of another.
        studio s;
        if (r.stored) s.store.set_float(sound_player::effect_volume_key, r.value);
        s.player.play_effect("ButtonClick");
        EXPECT_FLOAT_EQ(s.last_effect_volume(), r.expected) << r.what;
        EXPECT_EQ(s.player.effect_source()->one_shot_count(), 1) << r.what;
    }
}

TEST(sound_player, a_changed_volume_applies_to_the_next_effect) {
    studio s;
    s.player.play_effect("ButtonClick");
    // Nothing tells the player about the change: it reads the key again at the next play_effect().
    s.store.set_float(sound_player::effect_volume_key, 0.25f);
    s.player.play_effect("ButtonClick");
    EXPECT_FLOAT_EQ(s.last_effect_volume(), 0.25f);
}

TEST(sound_player, music_plays_at_the_stored_music_volume_and_loops) {
    studio s;
    s.player.play_music("GamePlay");
    EXPECT_FLOAT_EQ(s.player.music_source()->volume(), sound_player::default_music_volume);
    EXPECT_TRUE(s.player.music_source()->loop());
    s.store.set_float(sound_player::music_volume_key, 0.4f);
    // Asking for the music that is already on must not restart it. The play count stays 1, and the
    // handler hears of it once, not twice.
    s.player.play_music("GamePlay"); // already playing: goes on as it was
    EXPECT_EQ(s.player.music_source()->play_count(), 1);
    EXPECT_EQ(s.heard, (std::vector<std::string>{"music GamePlay"}));
}

TEST(sound_player, an_unknown_clip_is_logged_and_nothing_plays) {
    studio s;
    engine::log_capture cap;
    s.player.play_effect("NoSuchSound");
    s.player.play_music("NoSuchMusic");
    s.player.play_special("NoSuchLine");
    EXPECT_TRUE(cap.contains(engine::log_level::warning, "no clip 'NoSuchSound'"));
    EXPECT_TRUE(cap.contains(engine::log_level::warning, "no clip 'NoSuchMusic'"));
    EXPECT_TRUE(cap.contains(engine::log_level::warning, "no clip 'NoSuchLine'"));
    EXPECT_FALSE(s.player.is_playing());
    // The counters tell "not played" from "played at volume 0", which the stored silence case
    // allows.
    EXPECT_EQ(s.player.effect_source()->one_shot_count(), 0);
    EXPECT_EQ(s.player.music_source()->play_count(), 0);
    EXPECT_TRUE(s.heard.empty());
}

TEST(sound_player, a_stored_volume_that_is_not_a_number_falls_back_to_the_default) {
    studio s;
    // NaN compares false with both bounds, so clamping alone would let it through to the source.
    // It needs a check of its own, and the warning has to contain the key "SFXVolume".
    s.store.set_float(sound_player::effect_volume_key, std::numeric_limits<float>::quiet_NaN());
    engine::log_capture cap;
    s.player.play_effect("ButtonClick");
    EXPECT_FLOAT_EQ(s.last_effect_volume(), sound_player::default_effect_volume);
    EXPECT_TRUE(cap.contains(engine::log_level::warning, "SFXVolume"));
}

TEST(sound_player, stored_volumes_outside_0_to_1_are_held_to_the_range_on_every_channel) {
    struct row {
        const char* what;
        float stored;
        float expected;
    };
    // Finite values go to the nearest bound: -2 becomes 0 and 5 becomes 1. Infinity is not clamped
    // but handled like NaN.
    for (const row& r : std::vector<row>{{"below 0", -2.0f, 0.0f},
                                         {"above 1", 5.0f, 1.0f},
                                         {"infinite", std::numeric_limits<float>::infinity(), 1.0f}}) {
        studio s;
        s.store.set_float(sound_player::music_volume_key, r.stored);
        s.store.set_float(sound_player::effect_volume_key, r.stored);
        s.player.play_music("GamePlay");
        s.player.play_effect("ButtonClick");
        // The special channel takes its level from the effect volume: only the music and effect
        // keys are stored here, and its fallback is the default effect volume.
        s.player.play_special("Police_BackUp");
        const bool infinite = std::isinf(r.stored);
        // Not a number of the range at all: the defaults.
        EXPECT_FLOAT_EQ(s.player.music_source()->volume(), infinite ? sound_player::default_music_volume : r.expected)
            << r.what;
        EXPECT_FLOAT_EQ(s.last_effect_volume(), infinite ? sound_player::default_effect_volume : r.expected) << r.what;
        EXPECT_FLOAT_EQ(s.player.special_source()->volume(),
                        infinite ? sound_player::default_effect_volume : r.expected)
            << r.what;
    }
}

TEST(sound_player, an_unknown_music_leaves_the_playing_music_on) {
    studio s;
    s.player.play_music("GamePlay");
    engine::log_capture cap;
    // The clip has to be found before the source is touched. Stopping the old music first would
    // leave silence after a wrong name.
    s.player.play_music("NoSuchMusic");
    EXPECT_TRUE(s.player.music_source()->is_playing());
    ASSERT_NE(s.player.music_source()->clip(), nullptr);
    EXPECT_EQ(s.player.music_source()->clip()->name(), "GamePlay");
}

TEST(sound_player, the_main_source_plays_for_the_clip_length_and_stops_on_request) {
    studio s;
    s.player.play_effect("ButtonClick");
    EXPECT_TRUE(s.player.is_playing());
    // Stopping before the clip ends must leave the source usable for the next effect. It is not
    // reported either: the list below holds just the two plays.
    s.player.stop();
    EXPECT_FALSE(s.player.is_playing());
    s.player.play_effect("ButtonClick");
    s.w.run_frames(15, frame); // 0.3 s of a 0.2 s clip
    EXPECT_FALSE(s.player.is_playing());
    EXPECT_EQ(s.heard, (std::vector<std::string>{"effect ButtonClick", "effect ButtonClick"}));
}

TEST(sound_player, the_special_channel_plays_one_line_and_may_be_missing) {
    studio s;
    ASSERT_TRUE(s.player.has_special_channel());
    EXPECT_FALSE(s.player.special_playing());
    s.player.play_special("Police_BackUp");
    EXPECT_TRUE(s.player.special_playing());
    EXPECT_FALSE(s.player.is_playing()) << "its own channel, not the main source";
    // 110 frames of 0.02 s make 2.2 s, a little longer than the 2 s line.
    s.w.run_frames(110, frame);
    EXPECT_FALSE(s.player.special_playing());

    // The source's object can go while the player lives on. After that the player has to see the
    // channel as missing, and play_special() neither plays nor reports, so the list keeps its
    // single entry.
    s.w.destroy(s.player.special_source()->object());
    EXPECT_FALSE(s.player.has_special_channel());
    s.player.play_special("Police_BackUp");
    EXPECT_FALSE(s.player.special_playing());
    EXPECT_EQ(s.heard, (std::vector<std::string>{"special effect Police_BackUp"}));
}

TEST(sound_player, one_per_world_kept_across_scene_loads) {
    studio s;
    engine::scene_list scenes;
    scenes.add("Menu", 0, [](world& w) { w.create_object("menu"); });
    scenes.add("GamePlay", 1, [](world& w) { w.create_object("level"); });
    engine::scene_manager manager(s.w, std::move(scenes));
    manager.load_now("Menu");
    // The clip and the scene share the name "GamePlay", but nothing links them: the music starts
    // in the menu and has to go on through the load.
    s.player.play_music("GamePlay");
    manager.load("GamePlay");
    // load() waits for the frame loop, so the scene changes here and not at the call.
    s.w.run_frames(2, frame);
    ASSERT_EQ(manager.active_name(), "GamePlay");
    ASSERT_EQ(sound_player::instance(), &s.player);
    // A second install in the same world gives back the existing player, so calling it in more
    // than one scene is harmless to the music.
    EXPECT_EQ(&sound_player::install(s.store), &s.player);
    EXPECT_TRUE(s.player.music_source()->is_playing());
}

TEST(sound_player, a_new_world_has_none_until_installed) {
    { studio s; }
    // The studio and its world are gone by now. The instance must not point to the old player, nor
    // may a new world create one by itself.
    world w;
    EXPECT_EQ(sound_player::instance(), nullptr);
}

} // namespace
