#pragma once
// One run of the runner: opens the store, starts the app in its first scene, feeds the input script and the
// built-in player, prints the header, the trace and, last, the result line. Returns the process exit status.
#include <iosfwd>

#include "app/input_script.h"
#include "app/run_options.h"

namespace runner {

// Exit status 2: the run could not start (unknown scene, --level on a scene without levels or outside its range,
// unusable store path). 3: the run ended but the store could not keep it (the last save failed).
inline constexpr int exit_bad_start = 2;
inline constexpr int exit_store_lost = 3;

int run_game(const run_options& options, const std::vector<script_action>& script, std::ostream& out,
             std::ostream& err);

} // namespace runner
