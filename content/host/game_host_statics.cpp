#include "content/host/game_host_statics.h"

#include "engine/app/random.h"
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

// The host seeds it again with the run's own seed; a run without one gets the app's default sequence.
void reset_random() { engine::random::set_seed(engine::random::default_seed); }

} // namespace

void register_game_statics() {
    engine::run_context::register_reset(&services::shared_settings::restore_defaults);
    engine::run_context::register_reset(&engine::audio_listener::reset);
    engine::run_context::register_reset(&engine::render_settings::reset);
    engine::run_context::register_reset(&reset_game_counters);
    engine::run_context::register_reset(&reset_random);
}

} // namespace content
