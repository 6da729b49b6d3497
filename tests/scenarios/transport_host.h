#pragma once
// A small host for the car transport scenes: one world with its physics, a memory store installed as the app's
// settings, the sound player, touch controls, and a scene manager over the three car transport scenes and a
// stand-in vehicle menu. Frames run at 60 per second.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "content/formula_transport_scene.h"
#include "content/limo_transport_scene.h"
#include "content/monster_transport_scene.h"
#include "engine/app/log.h"
#include "engine/app/random.h"
#include "engine/audio/audio_listener.h"
#include "engine/core/world.h"
#include "engine/physics/physics_world.h"
#include "engine/scene/scene_manager.h"
#include "engine/store/active_store.h"
#include "engine/store/memory_store.h"
#include "engine/ui/event_system.h"
#include "missions/StaticVariable.h"
#include "services/shared_settings.h"
#include "services/sound_player.h"
#include "services/touch_controls.h"
#include "services/vehicle_scene_manager.h"
#include "shell/scene_names.h"

namespace transport_test {

inline constexpr float frame = 1.0f / 60.0f;
using object_list = std::vector<engine::handle<engine::scene_object>>;

inline engine::scene_list transport_scenes() {
    engine::scene_list list;
    list.add(std::string(scene_names::MainMenuDunmoor), 1, [](engine::world& w) { w.create_object("VehicleMenu"); });
    list.add(std::string(scene_names::FormulaTransportCity), 2, build_formula_transport_scene);
    list.add(std::string(scene_names::LimoTransportCity), 3, build_limo_transport_scene);
    list.add(std::string(scene_names::MonsterTransportCity), 4, build_monster_transport_scene);
    return list;
}

struct host {
    engine::memory_store store;
    engine::key_value_store* previous_store = engine::install_settings(&store);
    engine::world world;
    engine::physics_world physics{world};
    engine::scene_manager scenes{world, transport_scenes()};

    host() {
        services::shared_settings::restore_defaults();
        engine::audio_listener::reset();
        StaticVariable::count = 0;
        services::sound_player& player = services::sound_player::install(store);
        player.clips().add("ButtonClick", 0.2f);
        player.clips().add("GamePlay", 60.0f);
        services::vehicle_scene_manager::current();
        services::touch_controls::current();
    }
    ~host() { engine::install_settings(previous_store); }
    host(const host&) = delete;
    host& operator=(const host&) = delete;

    // Loads the scene at once, as the runner does at its start.
    void open(std::string_view scene) { scenes.load_now(scene); }
    void frames(int n) { world.run_frames(n, frame); }
    void seconds(double s) { world.run_seconds(s, frame); }
    // Runs frames until the condition holds or the real-time limit passes; true when it held.
    template <class F>
    bool run_until(F condition, double limit_seconds) {
        const int limit = static_cast<int>(limit_seconds / frame);
        for (int i = 0; i < limit; ++i) {
            if (condition()) return true;
            world.step(frame);
        }
        return condition();
    }
    bool click(std::string_view button) { return engine::event_system::click_button(button); }
    engine::scene_object* find(std::string_view name) const { return world.find(name); }
    bool shown(std::string_view name) const {
        engine::scene_object* o = world.find(name, true);
        return o != nullptr && o->active_in_hierarchy();
    }
    int stored(std::string_view key, int fallback = 0) const { return store.get_int(key, fallback); }
    float time_scale() const { return world.time().time_scale; }
    services::touch_controls& touch() { return services::touch_controls::current(); }
    const std::string& scene() const { return scenes.active_name(); }
};

} // namespace transport_test
