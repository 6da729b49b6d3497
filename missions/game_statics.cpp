/*
 * Gives the engine's statics registry one function that zeroes both counters, so neither carries
 * over a reset.
 */
#include "missions/game_statics.h"

#include "engine/app/statics.h"
#include "missions/StaticVariable.h"
#include "shell/StartImagecontroller.h"

namespace game_statics {

namespace {

void reset_counters() {
    StaticVariable::count = 0;
    StartImagecontroller::firstcount = 0;
}

} // namespace

void register_resets() { engine::statics::register_reset(&reset_counters); }

} // namespace game_statics
