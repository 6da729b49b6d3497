#pragma once
// A small play host for the parking tests: one world with its physics, a memory store installed as the settings,
// the sound player, touch controls, the vehicle package's scene manager, and a scene manager over the two parking
// scenes and a stand-in vehicle menu. Frames run at 60 per second.
#include <cmath>
#include <string>
#include <string_view>

#include "content/autopilot.h"
#include "content/bike_parking_scene.h"
#include "content/parking_scene.h"
#include "engine/app/random.h"
#include "engine/audio/audio_listener.h"
#include "engine/core/world.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/scene_manager.h"
#include "engine/store/active_store.h"
#include "engine/store/memory_store.h"
#include "engine/ui/event_system.h"
#include "missions/StaticVariable.h"
#include "services/car_controller.h"
#include "services/shared_settings.h"
#include "services/sound_player.h"
#include "services/touch_controls.h"
#include "services/vehicle_scene_manager.h"
#include "shell/scene_names.h"

namespace parking_test {

inline constexpr float frame = 1.0f / 60.0f;
inline constexpr int menu_index = 1;
inline constexpr int parking_index = 10;
inline constexpr int bike_parking_index = 11;

inline engine::scene_list parking_scenes() {
    engine::scene_list list;
    list.add(std::string(scene_names::MainMenuDunmoor), menu_index,
             [](engine::world& w) { w.create_object("VehicleMenu"); });
    list.add(std::string(scene_names::ParkingMode), parking_index, build_parking_scene);
    list.add(std::string(scene_names::BikeParkingMode), bike_parking_index, build_bike_parking_scene);
    return list;
}

struct host {
    engine::memory_store store;
    engine::key_value_store* previous_store = engine::install_settings(&store);
    engine::world world;
    engine::physics_world physics{world};
    engine::scene_manager scenes{world, parking_scenes()};

    host() {
        services::shared_settings::restore_defaults();
        engine::audio_listener::reset();
        StaticVariable::count = 0;
        services::sound_player& player = services::sound_player::install(store);
        player.clips().add("ButtonClick", 0.2f);
        services::vehicle_scene_manager::current();
        services::touch_controls::current();
    }
    ~host() {
        engine::install_settings(previous_store);
        services::shared_settings::restore_defaults();
        StaticVariable::count = 0;
    }
    host(const host&) = delete;
    host& operator=(const host&) = delete;

    // Loads the scene at once and runs its first frame.
    void open(std::string_view scene) {
        scenes.load_now(scene);
        frames(1);
    }
    // The built-in player, kept across loads.
    void autoplay() {
        engine::scene_object& o = world.create_object("Autopilot");
        world.keep_across_loads(o);
        o.add_component<autopilot>();
    }
    void frames(int n) { world.run_frames(n, frame); }
    void seconds(double s) { world.run_seconds(s, frame); }
    // Runs frames until the condition holds or the limit (seconds of frames) passes; true when it held.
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
    engine::scene_object* find(std::string_view name) const { return world.find(name, true); }
    bool shown(std::string_view name) const {
        const engine::scene_object* o = find(name);
        return o != nullptr && o->active_in_hierarchy();
    }
    int stored(std::string_view key, int fallback = 0) const { return store.get_int(key, fallback); }
    double time() const { return world.time().time; }
    float time_scale() const { return world.time().time_scale; }
    services::touch_controls& touch() { return services::touch_controls::current(); }
    services::car_controller* player_vehicle() const {
        return services::vehicle_scene_manager::current().active_player_vehicle();
    }
};

inline float flat_distance(engine::vec3 a, engine::vec3 b) {
    const float dx = a.x - b.x, dz = a.z - b.z;
    return std::sqrt(dx * dx + dz * dz);
}

// Stands the vehicle at `from` (its own height kept), facing the target, at rest.
inline void stand_facing(engine::scene_object& vehicle, engine::vec3 from, engine::vec3 target) {
    const float heading = std::atan2(target.x - from.x, target.z - from.z) * 57.29578f;
    vehicle.transform().set_position({from.x, vehicle.transform().position().y, from.z});
    vehicle.transform().set_euler_angles({0, heading, 0});
    if (auto* body = vehicle.get_component<engine::rigid_body>()) {
        body->set_velocity({});
        body->set_angular_velocity({});
    }
    if (auto* car = vehicle.get_component<services::car_controller>()) car->stop_at_once();
}

// Stands the vehicle `gap` metres short of the target on the line from where it is, facing it, at rest.
inline void aim_at(engine::scene_object& vehicle, engine::vec3 target, float gap) {
    const engine::vec3 here = vehicle.transform().position();
    const float d = flat_distance(here, target);
    const engine::vec3 from{target.x + (here.x - target.x) / d * gap, 0, target.z + (here.z - target.z) / d * gap};
    stand_facing(vehicle, from, target);
}

} // namespace parking_test
