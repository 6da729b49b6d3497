#pragma once
// A sound source on a scene object. It records every play, one-shot and stop asked of it and keeps a simple
// clock, on the runner's real time (unscaled: sounds go on while the time scale is 0):
//   - play() starts the source's clip from the beginning (replacing what the clip was doing); it plays for the
//     clip's length, or until stopped when looped. Pitch does not change the length.
//   - play_one_shot(clip, scale) plays a clip over whatever plays already, for that clip's length.
//   - is_playing() is true while the own clip or any one-shot still sounds, and not while paused.
//   - stop() ends the clip and the one-shots; pause() holds both until un_pause().
// A source that is switched off or on an inactive object refuses to play (a warning line) and stops when it is
// switched off. A play without a clip is recorded but sounds nothing; a one-shot without a clip is refused.
// Every sound that starts is reported to the observers of on_sound_played() (the runner's trace).
#include <cstdint>
#include <memory>

#include "engine/anim/recent_log.h"
#include "engine/audio/audio_clip.h"
#include "engine/core/callback_list.h"
#include "engine/core/component.h"

namespace engine {

class audio_source;

enum class audio_record_kind : std::uint8_t { play, one_shot, stop };

struct audio_record {
    audio_record_kind kind;
    std::shared_ptr<audio_clip> clip; // the clip played (empty for a stop or a play without a clip)
    float volume_scale;               // one-shots; 1 otherwise
    double time;                      // real seconds of the world's clock
};

struct sound_played {
    const audio_source& source;
    const audio_clip& clip;
    bool one_shot;
    float volume; // the source's volume times the one-shot's scale
};

class audio_source : public component_of<audio_source> {
public:
    audio_source() = default;
    audio_source(const audio_source& other);

    const std::shared_ptr<audio_clip>& clip() const { return clip_; }
    // A different clip stops the one the source was playing (one-shots go on).
    void set_clip(std::shared_ptr<audio_clip> clip);

    float volume() const { return volume_; }
    void set_volume(float volume); // clamped to 0..1
    float pitch() const { return pitch_; }
    void set_pitch(float pitch) { pitch_ = pitch; }
    bool loop() const { return loop_; }
    void set_loop(bool on) { loop_ = on; }
    bool mute() const { return mute_; }
    void set_mute(bool on) { mute_ = on; }
    float spatial_blend() const { return spatial_blend_; }
    void set_spatial_blend(float blend); // clamped to 0..1: 0 flat, 1 fully positioned

    void play();
    void play_one_shot(std::shared_ptr<audio_clip> clip, float volume_scale = 1);
    void stop();
    void pause();
    void un_pause();
    bool is_playing() const;
    bool is_paused() const { return paused_; }
    // Seconds into the own clip (0 when it does not play).
    float time() const;

    const recent_log<audio_record>& records() const { return records_; }
    int play_count() const { return plays_; }
    int one_shot_count() const { return one_shots_; }
    int stop_count() const { return stops_; }

    static callback_list<const sound_played&>& on_sound_played();

    // The record's room is made at creation (mostly as the scene loads: a pooled copy's first sound comes later).
    void on_create() override { records_.reserve(); }
    void on_deactivate() override;

private:
    bool can_play(const char* what) const;
    void record(audio_record_kind kind, std::shared_ptr<audio_clip> clip, float scale);

    std::shared_ptr<audio_clip> clip_;
    float volume_ = 1;
    float pitch_ = 1;
    float spatial_blend_ = 0;
    bool loop_ = false;
    bool mute_ = false;

    // Run-time state, not copied.
    bool playing_ = false; // the own clip was started and not stopped (its length may have run out)
    bool paused_ = false;
    double started_at_ = 0; // real time the own clip started, moved on by pauses
    double paused_at_ = 0;
    double one_shots_end_ = -1; // real time the last one-shot ends
    int plays_ = 0, one_shots_ = 0, stops_ = 0;
    recent_log<audio_record> records_;
};

} // namespace engine
