#pragma once
// Where the trace's lines come from: one table (trace_sources.cpp) with a row per source and the kind of line it
// writes. A source is one of two shapes:
//   - an observer: an event the game, the engine or a stand-in reports as it happens (a clip played, a gun
//     fired). The row names a function that connects one observer, writing through the line_writer it is handed:
//         void grenades(line_writer out) { TarvikFPSRuntime::GrenadeReport::AddObserver(
//             [out](std::string_view line) { out(line); }); }
//         trace_source{.kind = "grenade", .observe = grenades},
//     An observer kept outside the world (a static that outlives the run's host) also names .forget, which
//     disconnects it when the run ends; one on the world or its services goes with them.
//   - a watch: a state read after every frame and traced when it changes (a panel switched on, the player moved).
//     The row names the class, which derives from watch (app/watch.h) and is made with the line_writer:
//         trace_source{.kind = "ladder", .make_watch = watch_of<ladder_watch>},
// So a new kind of line is one observer function or one watch class, plus one row; the README's trace table
// names it for the reader. A row with .asked_by is written only when the run asks for it by that name (--trace).
//
// The runner writes a few kinds itself, as it drives the run: scene (run_session: a scene has loaded, and every
// watch gathers again), result and app quit (run_session, after the frame), input lines of the script's actions
// (run_session), store and log (game_run, connected before the host exists so that the start-up lines are traced).
#include <cstddef>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "app/watch.h"

namespace runner {

class trace;

// A watch made by the table, with the kind it writes.
struct kind_watch {
    std::string_view kind;
    std::unique_ptr<watch> instance;
};

// Connects every observer and makes every watch, in table order, leaving out the sources written only on request
// unless `asked` names them. Call after the host is made (most observers go with its world and services).
std::vector<kind_watch> connect_trace_sources(trace& tr, std::span<const std::string> asked = {});
// The names that ask for the sources left out by default (--trace NAME), in table order.
std::span<const std::string_view> asked_trace_kinds();
// Disconnects the observers kept outside the world. Safe to call more than once.
void forget_trace_sources();

} // namespace runner
