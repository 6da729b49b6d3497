/*
 * Works out what sounds from stored time stamps instead of ticking. play() notes a start time and
 * play_one_shot() an end time; is_playing() and time() compare them with the clock when asked. A
 * pause notes its own time, and un_pause() moves the other stamps on by the time held.
 */
#include "engine/audio/audio_source.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/app/log.h"
#include "engine/core/scene_object.h"
#include "engine/core/world.h"

namespace engine {
namespace {

// Without a world the clock stands at 0, so nothing played then runs out by itself.
double real_now() { return world::exists() ? world::current().time().unscaled_time : 0.0; }

float clamp01(float v) { return v > 0 ? (v < 1 ? v : 1.0f) : 0.0f; } // not-a-number gives 0

} // namespace

// A new field that copies should carry must be added to this list; whatever is left out starts
// from its default.
audio_source::audio_source(const audio_source& other)
    : component_of(other), clip_(other.clip_), volume_(other.volume_), pitch_(other.pitch_),
      spatial_blend_(other.spatial_blend_), loop_(other.loop_), mute_(other.mute_) {}

callback_list<const sound_played&>& audio_source::on_sound_played() {
    static callback_list<const sound_played&> observers;
    return observers;
}

void audio_source::set_clip(std::shared_ptr<audio_clip> clip) {
    // Setting the clip it already has must not cut off the sound.
    if (clip == clip_) return;
    clip_ = std::move(clip);
    playing_ = false;
}

void audio_source::set_volume(float volume) { volume_ = clamp01(volume); }
void audio_source::set_spatial_blend(float blend) { spatial_blend_ = clamp01(blend); }

bool audio_source::can_play(const char* what) const {
    if (active_and_enabled()) return true;
    log::warning(std::string("audio: cannot ") + what + " on '" + object().name() +
                 "': the source is switched off or its object inactive");
    return false;
}

void audio_source::record(audio_record_kind kind, std::shared_ptr<audio_clip> clip, float scale) {
    records_.push({kind, std::move(clip), scale, real_now()});
}

void audio_source::play() {
    if (!can_play("play")) return;
    ++plays_;
    record(audio_record_kind::play, clip_, 1);
    playing_ = clip_ != nullptr;
    paused_ = false;
    started_at_ = real_now();
    if (clip_) on_sound_played().raise(sound_played{*this, *clip_, false, volume_});
}

void audio_source::play_one_shot(std::shared_ptr<audio_clip> clip, float volume_scale) {
    if (!clip) {
        log::warning("audio: one-shot without a clip on '" + object().name() + "'");
        return;
    }
    if (!can_play("play a one-shot")) return;
    ++one_shots_;
    const double now = real_now();
    // A one-shot started while paused sounds from the un-pause.
    const double from = paused_ ? paused_at_ : now;
    // One stamp covers all overlapping one-shots, hence the later end wins. Paused at 10, a 2
    // second one-shot gets end 12; un-pausing at 15 adds 5, giving 17, its full length after the
    // resume.
    one_shots_end_ = std::max(one_shots_end_, from + static_cast<double>(clip->length()));
    // Bound before the move below empties the pointer, because the report still needs the clip.
    const audio_clip& c = *clip;
    record(audio_record_kind::one_shot, std::move(clip), volume_scale);
    on_sound_played().raise(sound_played{*this, c, true, volume_ * volume_scale});
}

void audio_source::stop() {
    ++stops_;
    record(audio_record_kind::stop, nullptr, 1);
    playing_ = false;
    paused_ = false;
    one_shots_end_ = -1;
}

void audio_source::pause() {
    if (paused_ || !is_playing()) return;
    paused_ = true;
    paused_at_ = real_now();
}

void audio_source::un_pause() {
    if (!paused_) return;
    const double held = real_now() - paused_at_;
    // Started at 4, paused at 10 and resumed at 15, the start becomes 9, so time() reads 6 on both
    // sides of the pause.
    started_at_ += held;
    if (one_shots_end_ > paused_at_) one_shots_end_ += held;
    paused_ = false;
}

bool audio_source::is_playing() const {
    if (paused_) return false;
    const double now = real_now();
    if (now < one_shots_end_) return true;
    if (!playing_ || !clip_) return false;
    // A looped clip sounds until stopped, except one of length 0, which never counts as playing.
    return loop_ ? clip_->length() > 0 : now - started_at_ < static_cast<double>(clip_->length());
}

float audio_source::time() const {
    if (!playing_ || !clip_ || clip_->length() <= 0) return 0;
    const double elapsed = (paused_ ? paused_at_ : real_now()) - started_at_;
    const auto length = static_cast<double>(clip_->length());
    // 7 seconds into a looped 3 second clip gives 1. The length check above keeps a zero divisor
    // out of fmod.
    if (loop_) return static_cast<float>(std::fmod(elapsed, length));
    return elapsed < length ? static_cast<float>(elapsed) : 0.0f;
}

// Clears the same state as stop() but adds no record and leaves the stop count alone.
void audio_source::on_deactivate() {
    playing_ = false;
    paused_ = false;
    one_shots_end_ = -1;
}

} // namespace engine
