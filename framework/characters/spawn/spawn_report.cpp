/*
 * Builds one trace line for a placed object and passes it to the report channel. Placed returns
 * before any text is built when nobody observes, so calling it on every spawn stays cheap.
 */
#include "framework/characters/spawn/spawn_report.h"

#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "framework/core/utility/text_format.h"

namespace TarvikFPSRuntime {

void SpawnReport::Placed(const char* what, const engine::transform& placed, const std::string& tail) {
    if (!Observed()) return;
    const engine::vec3 p = placed.position();
    Line(std::string(what) + " " + placed.object().name() + " at " + FormatNumber(p.x, "0.00") + " " +
         FormatNumber(p.y, "0.00") + " " + FormatNumber(p.z, "0.00") + " " + tail);
}

} // namespace TarvikFPSRuntime
