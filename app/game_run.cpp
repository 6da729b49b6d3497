#include "app/game_run.h"

#include <cstdio>
#include <ostream>
#include <string>

#include "app/run_session.h"
#include "app/scene_lookup.h"
#include "app/store_open.h"
#include "app/trace.h"
#include "content/host/game_host.h"
#include "content/host/scene_catalog.h"
#include "engine/app/device_clock.h"
#include "engine/app/log.h"
#include "engine/store/file_store.h"

namespace runner {
namespace {

// Null, with the message on err, when the options name no playable start.
const content::scene_entry* start_scene(const run_options& o, std::ostream& err) {
    const content::scene_entry* start = o.scene ? content::find_scene(*o.scene) : content::find_scene(0);
    if (start == nullptr) {
        err << "game: " << (o.scene ? unknown_scene_message(*o.scene) : std::string("no scene at build index 0"))
            << "\n";
        return nullptr;
    }
    if (!o.level) return start;
    const int levels = content::scene_levels(*start);
    if (start->level_key.empty()) {
        err << "game: scene '" << start->name << "' has no level to choose (game --list shows the scenes that do)\n";
        return nullptr;
    }
    if (start->level_per_mode) return start; // checked once the store tells the mode
    if (levels > 0 && *o.level >= levels) {
        err << "game: scene '" << start->name << "' has levels 0 to " << levels - 1 << "; there is no level "
            << *o.level << "\n";
        return nullptr;
    }
    return start;
}

// "# Formula transport City Scene, level 0, store /path (fresh), seed 1, autoplay"
void header(std::ostream& out, const run_options& o, const content::scene_entry& start, const std::string& store) {
    out << "# " << start.name;
    if (o.level)
        out << ", level " << *o.level;
    else if (!start.level_key.empty())
        out << ", level as stored";
    out << ", store " << store << (o.fresh ? " (fresh)" : "") << ", seed " << o.seed;
    if (o.date) {
        const engine::date_time d = engine::date_time::from_seconds(*o.date);
        char day[16];
        std::snprintf(day, sizeof day, "%04d-%02d-%02d", d.year, d.month, d.day);
        out << ", date " << day;
    }
    if (o.autoplay) out << ", autoplay";
    if (o.keep_going) out << ", keep going";
    out << "\n";
}

void dump_store(std::ostream& out, const engine::key_value_store& store) {
    const auto entries = store.entries();
    out << "# store: " << entries.size() << (entries.size() == 1 ? " key\n" : " keys\n");
    for (const auto& e : entries) out << e.key << "=" << engine::to_text(e.value) << "\n";
    out << "# end of store\n";
}

} // namespace

int run_game(const run_options& o, const std::vector<script_action>& script, std::ostream& out, std::ostream& err) {
    const content::scene_entry* start = start_scene(o, err);
    if (start == nullptr) return exit_bad_start;
    const auto path = store_path(o, err);
    if (!path) return exit_bad_start;

    header(out, o, *start, *path);
    trace tr(out);
    // The log sink is installed first so that start-up lines (a corrupt store set aside, say) reach the trace too.
    const auto sink = engine::log::add_sink([&](engine::log_level level, std::string_view text) {
        tr.line("log", std::string(engine::to_string(level)) + " " + std::string(text));
    });
    std::unique_ptr<engine::file_store> store = open_store(*path, o.fresh);
    // Two runs on one store would save over each other's progress: the second does not start.
    if (store->in_use_elsewhere()) {
        engine::log::remove_sink(sink);
        err << "game: " << store->refusal() << "\n";
        return exit_bad_start;
    }
    // A store that could not be read for now is left as it is: the run plays, saves nothing and says so at the end.
    const bool refused_at_start = store->saves_refused();
    store->set_write_observer([&](std::string_view key, std::string_view value) {
        tr.line("store", std::string(key) + "=" + std::string(value));
    });
    for (const auto& [key, value] : o.stored) store->set_int(key, value);
    if (o.level && start->level_per_mode) {
        const int levels = content::scene_levels_in(*start, *store);
        if (*o.level >= levels) {
            engine::log::remove_sink(sink);
            err << "game: scene '" << start->name << "' in mode " << content::stored_mode(*store)
                << " (the stored PP_CurrentMode) has "
                << (levels > 0 ? "levels 0 to " + std::to_string(levels - 1) : std::string("no levels"))
                << "; there is no level " << *o.level << "\n";
            return exit_bad_start;
        }
    }
    content::store_menu_selection(*start, *store);
    if (o.level) store->set_int(content::level_key_in(*start, *store), *o.level);

    bool kept = false;
    outcome result = outcome::running;
    {
        run_session session(o, script, *start, std::move(store), tr);
        session.start();
        const auto frames = static_cast<long>(o.seconds * o.fps);
        for (long f = 0; f < frames && session.frame(); ++f) {
        }
        result = session.result();
        if (o.dump_store) dump_store(out, session.host().store());
        // Closing the app (destruction steps, the store's last save) may still trace; the result line comes after.
        kept = session.close();
    }
    engine::log::remove_sink(sink);
    out << "result: " << to_text(result) << "\n";
    out.flush();
    if (!kept || refused_at_start) {
        err << "game: the store could not save; this run's progress is not kept\n";
        return exit_store_lost;
    }
    return 0;
}

} // namespace runner
