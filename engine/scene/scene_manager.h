#pragma once
// Loads scenes from the build list. A load replaces the current scene's objects (except those kept across loads)
// at the end of the frame in which it was asked for; a background load switches once it has reached 0.9 and
// activation is allowed. An unknown name or index logs an error and loads nothing.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/scene/async_load.h"
#include "engine/scene/scene_list.h"

namespace engine {

class world;

class scene_manager {
public:
    // Loading progress gained per frame of a background load, before it holds at 0.9.
    static constexpr float progress_per_frame = 0.3f;

    scene_manager(world& w, scene_list scenes);
    ~scene_manager();
    scene_manager(const scene_manager&) = delete;
    scene_manager& operator=(const scene_manager&) = delete;

    static scene_manager* current(); // null when no manager is running

    bool load(std::string_view name);
    bool load(int build_index);
    std::shared_ptr<async_load> load_async(std::string_view name);
    std::shared_ptr<async_load> load_async(int build_index);
    // Switches now, outside the frame (start of a run, tests).
    bool load_now(std::string_view name);
    bool load_now(int build_index);

    const std::string& active_name() const { return active_name_; }
    int active_index() const { return active_index_; }
    bool switch_pending() const { return pending_ != nullptr; }
    const scene_list& scenes() const { return scenes_; }

    // Called after each switch with the new scene's name (the runner's trace).
    void set_loaded_observer(std::function<void(const std::string&)> fn) { on_loaded_ = std::move(fn); }

private:
    void request(const scene_list::entry* e, std::shared_ptr<async_load> job);
    void frame_end();
    void switch_to(const scene_list::entry& e);

    world& world_;
    scene_list scenes_;
    const scene_list::entry* pending_ = nullptr;
    std::shared_ptr<async_load> job_;
    std::string active_name_;
    int active_index_ = -1;
    std::uint64_t hook_ = 0;
    std::function<void(const std::string&)> on_loaded_;
};

} // namespace engine
