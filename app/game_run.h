#pragma once
// One run of the runner: opens the store, starts the app in its first scene, feeds the input script and the
// built-in player, prints the trace and, last, the result line. Returns the process exit status.
#include <iosfwd>

#include "app/input_script.h"
#include "app/run_options.h"

namespace runner {

// Status 2: the run could not start (unknown scene, no level key for --level, unusable store path).
int run_game(const run_options& options, const std::vector<script_action>& script, std::ostream& out,
             std::ostream& err);

} // namespace runner
