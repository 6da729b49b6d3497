#pragma once
// The app's own host (content::game_host) with what the game-level tests reach for: finding objects, stored
// values, the clock, the touch controls and the built-in player. By default it starts as the app does (the first
// start's unlocks seeded, the real build list); `first_start::skipped` leaves the store empty so that progress keys
// read as the levels wrote them. A test that needs its own scene list passes it in.
#include <cstdint>
#include <string>
#include <string_view>

#include "content/host/game_host.h"
#include "content/scenes/splash_scene.h"
#include "engine/core/scene_object.h"
#include "engine/scene/scene_list.h"

namespace services {
class car_controller;
class touch_controls;
} // namespace services

namespace support {

enum class first_start : std::uint8_t {
    seeded,  // as the app's first start: every mode and level open
    skipped, // no unlock keys stored
};

class scene_host : public content::game_host {
public:
    explicit scene_host(first_start start = first_start::seeded);
    explicit scene_host(engine::scene_list scenes, first_start start = first_start::seeded);

    // Loads the scene at once and runs its first frame.
    bool start(std::string_view scene);
    // The built-in player, on an object kept across loads.
    void autoplay();

    // The first object of that name, active or not.
    engine::scene_object* find(std::string_view name) const;
    int stored(std::string_view key, int fallback = 0) const { return store().get_int(key, fallback); }
    double time() const { return world().time().time; }
    float time_scale() const { return world().time().time_scale; }
    // The active scene's name.
    const std::string& scene() const { return scenes().active_name(); }
    bool in_scene(std::string_view name) const { return scene() == name; }
    services::touch_controls& touch();
    services::car_controller* player_vehicle() const;
};

// The build list with another splash at build index 0.
engine::scene_list build_list_with_splash(content::splash_kind kind);

} // namespace support
