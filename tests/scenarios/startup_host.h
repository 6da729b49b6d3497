#pragma once
// The app from its start for the start-up scenarios: the build list of the catalog with the real splash (build
// index 0, the splash kind chosen per test) and the real vehicle menu (build index 1); everything else as the
// game host sets it up (store installed and seeded, physics, sound player, touch controls, vehicle package).
#include <memory>
#include <string_view>

#include "content/splash_scene.h"
#include "engine/core/world.h"
#include "engine/physics/physics_world.h"
#include "engine/scene/scene_manager.h"
#include "engine/store/memory_store.h"

namespace startup_test {

class startup_host {
public:
    static constexpr float frame_delta = 1.0f / 60.0f;

    explicit startup_host(content::splash_kind splash = content::start_up_splash, bool seed = true);
    ~startup_host();
    startup_host(const startup_host&) = delete;
    startup_host& operator=(const startup_host&) = delete;

    engine::world& world() { return world_; }
    engine::scene_manager& scenes() { return *scenes_; }
    engine::memory_store& store() { return store_; }

    void start() { scenes_->load_now(0); }
    void frame() { world_.step(frame_delta); }
    void seconds(double s) { world_.run_seconds(s, frame_delta); }
    template <class F>
    bool run_until(F condition, double limit_seconds) {
        const auto limit = static_cast<long>(limit_seconds / static_cast<double>(frame_delta));
        for (long i = 0; i < limit; ++i) {
            if (condition()) return true;
            frame();
        }
        return condition();
    }
    bool in_scene(std::string_view name) const { return scenes_->active_name() == name; }
    bool shown(std::string_view name) const;
    bool click(std::string_view name);

private:
    struct settings_guard {
        explicit settings_guard(engine::key_value_store* s);
        ~settings_guard();
        settings_guard(const settings_guard&) = delete;
        settings_guard& operator=(const settings_guard&) = delete;
        engine::key_value_store* previous;
    };
    engine::memory_store store_;
    settings_guard installed_;
    engine::world world_;
    engine::physics_world physics_;
    std::unique_ptr<engine::scene_manager> scenes_;
};

} // namespace startup_test
