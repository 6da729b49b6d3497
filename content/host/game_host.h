#pragma once
// The app as it starts on a device, headless: the store installed as the app's settings and seeded on first start,
// one run context (world, physics, scene manager over the build list, the process's statics reset), the sound
// player with the game's clips, the touch controls and the vehicle package's scene manager. The runner plays
// through one; scenario tests make one each, and hosts made one after another in one process each start clean.
// Frames run at a fixed step.
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>

#include "engine/app/run_context.h"
#include "engine/core/world.h"
#include "engine/scene/scene_list.h"
#include "engine/scene/scene_manager.h"
#include "engine/store/key_value_store.h"

namespace content {

class game_host {
public:
    // What a host starts from; the defaults are the app's own start.
    struct setup {
        std::unique_ptr<engine::key_value_store> store; // none: an empty memory store (a fresh install)
        std::uint32_t seed = 1;                         // of the game's random numbers
        bool first_start = true;                        // the first start's unlocks written where absent
        std::optional<engine::scene_list> scenes;       // none: the build list
    };

    // Without a store, an empty memory store (a fresh install).
    explicit game_host(std::unique_ptr<engine::key_value_store> store = nullptr, std::uint32_t seed = 1);
    explicit game_host(setup s);
    ~game_host();
    game_host(const game_host&) = delete;
    game_host& operator=(const game_host&) = delete;

    engine::world& world() { return run_.world(); }
    const engine::world& world() const { return run_.world(); }
    engine::scene_manager& scenes() { return run_.scenes(); }
    const engine::scene_manager& scenes() const { return run_.scenes(); }
    engine::key_value_store& store() { return *store_; }
    const engine::key_value_store& store() const { return *store_; }
    float frame_delta() const { return frame_delta_; }
    void set_frame_delta(float seconds) { frame_delta_ = seconds; }

    // Loads a scene at once, as the app does at its start; false (and a log line) when it is unknown.
    bool open(std::string_view scene);
    bool open(int build_index);
    void frame() { world().step(frame_delta_); }
    void frames(int n) { world().run_frames(n, frame_delta_); }
    void seconds(double s) { world().run_seconds(s, frame_delta_); }
    // Runs frames until the condition holds or the time limit passes; true when it held.
    template <class F>
    bool run_until(F condition, double limit_seconds) {
        const auto limit = static_cast<long>(limit_seconds / static_cast<double>(frame_delta_));
        for (long i = 0; i < limit; ++i) {
            if (condition()) return true;
            frame();
        }
        return condition();
    }

    // Ends the run as the app's close does (the scene's destruction steps, then the world), then saves what is left.
    // False when the store could not keep everything (the last save failed). After it only store() may be used.
    bool close();

    bool click(std::string_view button);
    // Whether the first object of that name (active or not) is active in the hierarchy.
    bool shown(std::string_view name) const;

private:
    // Uninstalls the store only after the world has gone, so destruction steps still reach it.
    struct settings_guard {
        explicit settings_guard(engine::key_value_store* s);
        ~settings_guard();
        settings_guard(const settings_guard&) = delete;
        settings_guard& operator=(const settings_guard&) = delete;
        engine::key_value_store* previous;
    };
    std::unique_ptr<engine::key_value_store> store_;
    settings_guard installed_;
    engine::run_context run_;
    float frame_delta_ = 1.0f / 60.0f;
};

} // namespace content
