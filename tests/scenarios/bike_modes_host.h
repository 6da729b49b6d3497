#pragma once
// A small play host for the motorbike, quad-bike and jeep tests: one world with a memory store installed as the
// settings, the sound player, the scene manager over the build list, and (when asked) the built-in player kept
// across loads. Runs frames at 1/60 s.
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "content/autopilot.h"
#include "content/scene_catalog.h"
#include "engine/audio/audio_listener.h"
#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/scene/scene_manager.h"
#include "engine/store/active_store.h"
#include "engine/store/memory_store.h"
#include "engine/ui/ui_button.h"
#include "missions/StaticVariable.h"
#include "services/shared_settings.h"
#include "services/sound_player.h"
#include "services/touch_controls.h"
#include "services/vehicle_scene_manager.h"

namespace bike_modes {

inline constexpr float frame = 1.0f / 60.0f;

class host {
public:
    explicit host(engine::scene_list scenes = content::build_list()) {
        previous_ = engine::install_settings(&store);
        services::shared_settings::restore_defaults();
        engine::audio_listener::reset();
        StaticVariable::count = 0;
        services::sound_player& player = services::sound_player::install(store);
        player.clips().add("ButtonClick", 0.2f);
        player.clips().add("GamePlay", 60.0f);
        scenes_ = std::make_unique<engine::scene_manager>(world, std::move(scenes));
    }
    ~host() {
        scenes_.reset();
        engine::install_settings(previous_);
        services::shared_settings::restore_defaults();
        engine::audio_listener::reset();
        StaticVariable::count = 0;
    }
    host(const host&) = delete;
    host& operator=(const host&) = delete;

    engine::scene_manager& scenes() { return *scenes_; }
    void load(std::string_view scene) { scenes_->load_now(scene); }

    // The built-in player, kept across loads.
    void autoplay() {
        engine::scene_object& o = world.create_object("Autopilot");
        world.keep_across_loads(o);
        o.add_component<autopilot>();
    }

    void step(int frames = 1) { world.run_frames(frames, frame); }
    void seconds(double s) { world.run_seconds(s, frame); }
    // Steps frame by frame until done() holds or the frames run out; true when it held.
    bool run_until(const std::function<bool()>& done, int max_frames) {
        for (int i = 0; i < max_frames; ++i) {
            if (done()) return true;
            world.step(frame);
        }
        return done();
    }

    // The first object of that name, active or not.
    engine::scene_object* find(std::string_view name) const { return world.find(name, true); }
    bool shown(std::string_view name) const {
        const engine::scene_object* o = find(name);
        return o != nullptr && o->active_in_hierarchy();
    }
    int stored(std::string_view key, int fallback = 0) const { return store.get_int(key, fallback); }
    // Clicks the button on the first active object of that name, as the runner does; false when refused.
    bool click(std::string_view name) const {
        engine::scene_object* o = world.find(name);
        engine::ui_button* b = o != nullptr ? o->get_component<engine::ui_button>() : nullptr;
        return b != nullptr && b->click();
    }

    engine::world world;
    engine::memory_store store;

private:
    engine::key_value_store* previous_ = nullptr;
    std::unique_ptr<engine::scene_manager> scenes_;
};

} // namespace bike_modes
