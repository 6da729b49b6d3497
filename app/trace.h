#pragma once
// The runner's trace: one line per event, "<game time> <kind> <details>", game time in seconds with three
// decimals. The kinds and where each comes from: trace_sources.h.
// Lines that are not events (the header, the store's dump) start with "# " or are key=value lines.
#include <ostream>
#include <string>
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

// A number as the trace writes it: the shortest of fixed and exponent form, six significant digits ("0.5",
// "1e-27").
std::string number_text(float v);

// Writes the lines of one kind, at the run's current game time: what a source is handed to write with. Cheap to
// copy into an observer; the kind must outlive it (the names in the table of sources are literals).
class line_writer {
public:
    line_writer(trace& tr, std::string_view kind) : trace_(&tr), kind_(kind) {}
    void operator()(std::string_view details) const { trace_->line(kind_, details); }

private:
    trace* trace_;
    std::string_view kind_;
};

} // namespace runner
