/*
 * Registers four reset functions with the run context: those of the shared settings, the audio
 * listener and the render settings, and a local one that puts two counters held as statics by game
 * classes back to 0.
 */
#include "content/game_host_statics.h"

#include "engine/app/run_context.h"
#include "engine/audio/audio_listener.h"
#include "engine/render/render_settings.h"
#include "missions/StaticVariable.h"
#include "services/shared_settings.h"
#include "shell/StartImagecontroller.h"

namespace content {
namespace {

void reset_game_counters() {
    StaticVariable::count = 0;
    StartImagecontroller::firstcount = 0;
}

} // namespace

void register_game_statics() {
    engine::run_context::register_reset(&services::shared_settings::restore_defaults);
    engine::run_context::register_reset(&engine::audio_listener::reset);
    engine::run_context::register_reset(&engine::render_settings::reset);
    engine::run_context::register_reset(&reset_game_counters);
}

} // namespace content
