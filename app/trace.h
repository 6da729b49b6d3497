#pragma once
// The runner's trace: one line per event, "<game time> <kind> <details>", game time in seconds with three
// decimals. Kinds: scene, panel, result, store, time, vehicle, sound, input, app, log, player (a new kind:
// trace_sources.h).
// Lines that are not events (the header, the store's dump) start with "# " or are key=value lines.
#include <ostream>
#include <string_view>

namespace runner {

class trace {
public:
    explicit trace(std::ostream& out) : out_(out) {}
    void line(double game_time, std::string_view kind, std::string_view details);
    // A line at the run's current game time, which the runner sets before and after each frame.
    void line(std::string_view kind, std::string_view details) { line(now_, kind, details); }
    void set_now(double game_time) { now_ = game_time; }
    double now() const { return now_; }
    std::ostream& out() { return out_; }

private:
    std::ostream& out_;
    double now_ = 0;
};

} // namespace runner
