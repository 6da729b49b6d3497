/*
 * Switches the world from one scene to another. load() and load_async() only record a target;
 * frame_end(), hooked to the world's frame_end phase, carries it out later, while load_now() skips
 * the wait. Both routes finish in switch_to(). There is a single pending slot, so a newer request
 * replaces an older one.
 */
#include "engine/scene/scene_manager.h"

#include <algorithm>
#include <cassert>

#include "engine/app/log.h"
#include "engine/core/run_slots.h"
#include "engine/core/world.h"

namespace engine {

namespace {
scene_manager*& current_manager() { return current_run().current_scenes; }

void unknown(std::string_view what) { log::error("scene " + std::string(what) + " is not in the build list"); }
} // namespace

scene_manager::scene_manager(world& w, scene_list scenes) : world_(w), scenes_(std::move(scenes)) {
    assert(current_manager() == nullptr);
    current_manager() = this;
    hook_ = world_.add_phase_hook(frame_phase::frame_end, [this] { frame_end(); });
}

scene_manager::~scene_manager() {
    // The hook's lambda captures this, so it must be removed before the object goes away.
    world_.remove_phase_hook(hook_);
    current_manager() = nullptr;
}

scene_manager* scene_manager::current() { return current_manager(); }

// A null job marks a plain load, which the next frame_end() carries out without progress steps.
// The entry pointer stays valid because scenes_ is not changed after construction.
void scene_manager::request(const scene_list::entry* e, std::shared_ptr<async_load> job) {
    if (pending_ != nullptr && pending_ != e)
        log::warning("scene '" + pending_->name + "' load replaced by '" + e->name + "'");
    pending_ = e;
    job_ = std::move(job);
}

bool scene_manager::load(std::string_view name) {
    const auto* e = scenes_.by_name(name);
    if (e == nullptr) {
        unknown("'" + std::string(name) + "'");
        return false;
    }
    request(e, nullptr);
    return true;
}

bool scene_manager::load(int build_index) {
    const auto* e = scenes_.by_index(build_index);
    if (e == nullptr) {
        unknown("index " + std::to_string(build_index));
        return false;
    }
    request(e, nullptr);
    return true;
}

std::shared_ptr<async_load> scene_manager::load_async(std::string_view name) {
    const auto* e = scenes_.by_name(name);
    if (e == nullptr) {
        unknown("'" + std::string(name) + "'");
        return nullptr;
    }
    auto job = std::make_shared<async_load>();
    request(e, job);
    return job;
}

std::shared_ptr<async_load> scene_manager::load_async(int build_index) {
    const auto* e = scenes_.by_index(build_index);
    if (e == nullptr) {
        unknown("index " + std::to_string(build_index));
        return nullptr;
    }
    auto job = std::make_shared<async_load>();
    request(e, job);
    return job;
}

bool scene_manager::load_now(std::string_view name) {
    const auto* e = scenes_.by_name(name);
    if (e == nullptr) {
        unknown("'" + std::string(name) + "'");
        return false;
    }
    switch_to(*e);
    return true;
}

bool scene_manager::load_now(int build_index) {
    const auto* e = scenes_.by_index(build_index);
    if (e == nullptr) {
        unknown("index " + std::to_string(build_index));
        return false;
    }
    switch_to(*e);
    return true;
}

void scene_manager::frame_end() {
    if (pending_ == nullptr) return;
    if (job_) {
        // Starting from 0, the progress goes 0.3, 0.6, 0.9 over three frame ends and the switch
        // can come at the fourth. std::min makes the last step exactly 0.9f, so this test then
        // fails and the hold below is reached.
        if (job_->progress_ < 0.9f) {
            job_->progress_ = std::min(0.9f, job_->progress_ + progress_per_frame);
            return;
        }
        if (!job_->allow_) return; // held at 0.9
    }
    // The request is cleared before the switch, so a load asked for by the builder or the observer
    // stays pending for the next frame end instead of being wiped.
    const scene_list::entry* e = pending_;
    auto job = std::move(job_);
    pending_ = nullptr;
    switch_to(*e);
    if (job) {
        job->progress_ = 1.0f;
        job->done_ = true;
    }
}

void scene_manager::switch_to(const scene_list::entry& e) {
    world_.unload_scene_objects();
    // Set before the builder runs, so code called from it already sees the new scene as the active
    // one.
    active_name_ = e.name;
    active_index_ = e.build_index;
    world_.begin_build();
    if (e.build) e.build(world_);
    world_.end_build();
    if (on_loaded_) on_loaded_(active_name_);
}

} // namespace engine
