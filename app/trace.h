#pragma once
// The runner's trace: one line per event, "<game time> <kind> <details>", game time in seconds with three
// decimals. Kinds: scene, panel, store, time, vehicle, analytics, ads, sound, log, input, app.
#include <ostream>
#include <string_view>

namespace runner {

class trace {
public:
    explicit trace(std::ostream& out) : out_(out) {}
    void line(double game_time, std::string_view kind, std::string_view details);

private:
    std::ostream& out_;
};

} // namespace runner
