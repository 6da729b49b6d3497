#pragma once
// What the player's weapons did, as one line each, for the runner's trace: "shot <weapon> <magazine>/<reserve>",
// "dry <weapon>", "hit <object> damage <points> health <left>", "kill <object>", "reload <weapon> start",
// "reload <weapon> <magazine>/<reserve>", "switch <weapon>". Nothing listens unless an observer is added; the
// observers go with the run (the framework's statics reset).
#include <string>
#include <string_view>

#include "engine/core/callback_list.h"

namespace TarvikFPSRuntime {

class WeaponReport {
public:
    using Observer = engine::callback_list<std::string_view>::function;

    WeaponReport() = delete;

    static engine::callback_list<std::string_view>::token AddObserver(Observer observer);
    static void RemoveObserver(engine::callback_list<std::string_view>::token token);
    static bool Observed();
    static void Line(std::string_view text);
};

} // namespace TarvikFPSRuntime
