#pragma once
// A runner session on one level of a scene, on a store in memory, started and ready for frames; keeps the trace
// in memory. Plays on past results (tests drive as many frames as they need).
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/run_session.h"
#include "app/trace.h"
#include "content/host/game_host.h"
#include "content/host/scene_catalog.h"
#include "engine/core/world.h"
#include "engine/store/memory_store.h"

namespace support {

struct session_on {
    session_on(const char* scene, int level) {
        options.scene = scene;
        options.level = level;
        options.seconds = 1e6;
        options.keep_going = true;
        const content::scene_entry* e = content::find_scene(scene);
        auto store = std::make_unique<engine::memory_store>();
        store->set_int(e->level_key, level);
        session = std::make_unique<runner::run_session>(options, script, *e, std::move(store), tr);
        session->start();
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) session->frame();
    }
    engine::world& world() { return session->host().world(); }
    // How often the text occurs in the trace so far.
    int lines(const std::string& text) const {
        const std::string all = out.str();
        int n = 0;
        for (auto at = all.find(text); at != std::string::npos; at = all.find(text, at + 1)) ++n;
        return n;
    }

    runner::run_options options;
    std::vector<runner::script_action> script;
    std::ostringstream out;
    runner::trace tr{out};
    std::unique_ptr<runner::run_session> session;
};

} // namespace support
