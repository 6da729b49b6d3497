#pragma once
// One run of the app as the runner plays it, frame by frame: the host on the run's store, the trace's sources
// (trace_sources.h) and their watches, the result panels, the input script and the built-in players (the level's
// and, from the splash or a menu, the start-up road's). run_game drives one to its end; a benchmark drives its
// frames.
//
// The watches gather together, here and only here: when a scene has loaded, and after a frame in which the world's
// object count changed since their last gathering. Then each checks, in the table's order, and the result last.
#include <cstddef>
#include <memory>
#include <string_view>
#include <vector>

#include "app/input_script.h"
#include "app/outcome_watch.h"
#include "app/run_options.h"
#include "app/trace_sources.h"
#include "engine/core/handle.h"
#include "players/startup_autopilot.h"

namespace content {
class game_host;
struct scene_entry;
} // namespace content
namespace engine {
class key_value_store;
class scene_object;
class world;
} // namespace engine

namespace runner {

class trace;

class run_session {
public:
    // The store is the run's own; the start scene must be in the build list.
    run_session(const run_options& o, const std::vector<script_action>& script, const content::scene_entry& start,
                std::unique_ptr<engine::key_value_store> store, trace& tr);
    ~run_session();
    run_session(const run_session&) = delete;
    run_session& operator=(const run_session&) = delete;

    // Loads the start scene.
    void start();
    // One frame: the due script actions, the frame, the start-up road, the panels and the result. False when the
    // run is over (the frame after a result without --keep-going, or the app quit).
    bool frame();
    // frame() in its parts, around the host's frame: the runner's own work before and after it.
    void before_frame();
    bool after_frame();
    // The last result reached, or running when none was.
    outcome result() const { return last_result_; }
    content::game_host& host() { return *host_; }
    // How many objects the watches of that kind hold handles to.
    std::size_t watched(std::string_view kind) const;
    // Ends the run (destruction steps may still trace) and saves; false when the store could not keep the run.
    bool close();

private:
    void apply(const script_action& a);
    void script_ads(const script_action& a);
    void scene_loaded(const std::string& name);
    void gather(const engine::world& w);
    void check_watches();

    const run_options& options_;
    const std::vector<script_action>& script_;
    const content::scene_entry& start_;
    trace& trace_;
    std::unique_ptr<content::game_host> host_;
    std::vector<kind_watch> watches_;
    outcome_watch outcomes_;
    const content::scene_entry* scene_ = nullptr;        // the build list's entry of the scene loaded last
    std::size_t seen_objects_ = 0;                       // the world's object count at the last gathering
    engine::handle<players::startup_autopilot> startup_; // on player_object_
    bool startup_road_; // the start scene is the splash or a menu: the built-in player takes the road first
    engine::scene_object* player_object_ = nullptr;
    bool autoplay_;
    std::size_t next_action_ = 0;
    outcome shown_ = outcome::running;
    outcome last_result_ = outcome::running;
    bool ending_ = false; // a result was reached without --keep-going: one more frame, then the run ends
};

} // namespace runner
