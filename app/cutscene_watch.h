#pragma once
// Watches the scene's cut-scenes and the scene controllers' two typewriters: "cutscene <name> on" and
// "cutscene <name> off" as a cut-scene switches, "cutscene subtitle <text>" once the subtitle typewriter has typed
// a text out, "cutscene objective <text>" once the objective typewriter has (each text once per handing over).
#include <cstddef>
#include <string>
#include <vector>

#include "app/trace.h"
#include "app/watch.h"
#include "engine/core/handle.h"

class CutSceneScript;
class substitleManager;

namespace runner {

class cutscene_watch final : public watch {
public:
    explicit cutscene_watch(line_writer lines) : lines_(lines) {}
    void gather(const engine::world& w, const content::scene_entry* scene) override;
    void check() override;
    std::size_t watched() const override { return scenes_.size() + typewriters_.size(); }

private:
    struct scene {
        engine::handle<CutSceneScript> script;
        bool on;
    };
    struct typewriter {
        engine::handle<substitleManager> writer;
        const char* role; // "subtitle" or "objective"
        bool typed;       // its text stands typed out and was reported
    };
    void keep_typewriter(substitleManager* writer, const char* role);

    line_writer lines_;
    std::vector<scene> scenes_;
    std::vector<typewriter> typewriters_;
};

} // namespace runner
