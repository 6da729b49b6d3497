#pragma once
// What the spawners did, as one line each, for the runner's trace: "spawned <object> at <x> <y> <z> item <id>" and
// "respawned <object> at <x> <y> <z> rule <the rule's menu path>".
#include <string>

#include "framework/core/utility/report_channel.h"

namespace engine {
class transform;
}

namespace TarvikFPSRuntime {

class SpawnReport : public ReportChannel<SpawnReport> {
public:
    // "<what> <object> at <x> <y> <z> <tail>", positions to a centimetre.
    static void Placed(const char* what, const engine::transform& placed, const std::string& tail);
};

} // namespace TarvikFPSRuntime
