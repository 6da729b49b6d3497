/*
 * Answers whether an effect is playing from a flag and a start time, with no per-frame update; a
 * play that runs out leaves playing_ set.
 */
#include "engine/render/particle_system.h"

#include "engine/app/log.h"
#include "engine/core/scene_object.h"
#include "engine/core/world.h"

namespace engine {
namespace {

double game_now() { return world::exists() ? world::current().time().time : 0.0; }

} // namespace

void particle_system::play() {
    if (object().destroyed() || !object().active_in_hierarchy()) {
        log::warning("particle effect '" + object().name() + "' cannot play: its object is inactive");
        return;
    }
    playing_ = true;
    started_at_ = game_now();
    ++plays_;
}

void particle_system::stop() { playing_ = false; }

bool particle_system::is_playing() const {
    if (!playing_) return false;
    // Started at 10 with duration 5, it reads true at 14.9 and false at 15; duration 0 without
    // looping is never playing.
    return loop_ || game_now() - started_at_ < static_cast<double>(duration_);
}

void particle_system::on_activate() {
    if (play_on_awake_) play();
}

void particle_system::on_deactivate() { playing_ = false; }

} // namespace engine
