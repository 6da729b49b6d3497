#pragma once
// The application as the game sees it: the running platform, its own identifier and data folder, quitting,
// opening an address, frame rate, screen sleep, quality level and vibration. Headless, the effects are recorded
// (and traced through the observers), never carried out: an address is never opened, the process never quits
// on its own; the runner watches the quit request and ends the run.
// One per world (see world_service.h), so each test starts from the defaults below.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/app/platform.h"

namespace engine {

class application {
public:
    static constexpr int default_frame_rate = -1; // target frame rate: the platform's own
    static constexpr int never_sleep = -1;        // sleep timeout: the screen never dims
    static constexpr int system_sleep = -2;       // sleep timeout: the device's own setting
    static constexpr int default_quality_levels = 6;

    static application& current();

    engine::platform platform() const { return platform_; }
    void set_platform(engine::platform p) { platform_ = p; }
    bool is_android() const { return platform_ == engine::platform::android; }

    // The app's own store identifier, used to build its store page address.
    const std::string& identifier() const { return identifier_; }
    void set_identifier(std::string id) { identifier_ = std::move(id); }
    // Read-only data folder shipped with the app (no trailing slash).
    const std::string& data_folder() const { return data_folder_; }
    void set_data_folder(std::string path) { data_folder_ = std::move(path); }

    // Quitting: the request is recorded and reported; the runner ends the run.
    void quit();
    bool quit_requested() const { return quit_requested_; }
    void set_quit_observer(std::function<void()> fn) { on_quit_ = std::move(fn); }

    // Opening an address (store page, privacy notice) is recorded and logged, never executed.
    void open_address(std::string_view address);
    const std::vector<std::string>& opened_addresses() const { return opened_; }
    void set_open_address_observer(std::function<void(const std::string&)> fn) { on_open_ = std::move(fn); }

    int target_frame_rate() const { return target_frame_rate_; }
    void set_target_frame_rate(int fps) { target_frame_rate_ = fps; }

    // Seconds before the screen dims, or never_sleep / system_sleep.
    int sleep_timeout() const { return sleep_timeout_; }
    void set_sleep_timeout(int seconds) { sleep_timeout_ = seconds; }

    // Quality level, 0 .. quality_level_count() - 1; other values are clamped with a log line.
    int quality_level() const { return quality_level_; }
    void set_quality_level(int level, bool apply_expensive_changes = true);
    bool last_quality_change_expensive() const { return quality_expensive_; }
    int quality_level_count() const { return quality_levels_; }
    void set_quality_level_count(int count);

    void vibrate() { ++vibrations_; }
    int vibrations() const { return vibrations_; }

private:
    engine::platform platform_ = engine::platform::android;
    std::string identifier_ = "com.dunmoor.game";
    std::string data_folder_ = "data";
    bool quit_requested_ = false;
    std::function<void()> on_quit_;
    std::vector<std::string> opened_;
    std::function<void(const std::string&)> on_open_;
    int target_frame_rate_ = default_frame_rate;
    int sleep_timeout_ = system_sleep;
    int quality_level_ = 0;
    int quality_levels_ = default_quality_levels;
    bool quality_expensive_ = true;
    int vibrations_ = 0;
};

} // namespace engine
