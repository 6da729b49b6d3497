/*
 * Brings one run up and takes it down in a fixed order. The constructor claims the live slot, runs
 * the registered resets, then builds the world before the physics and scene manager that refer to
 * it; reset() takes them down the other way round.
 */
#include "engine/app/run_context.h"

#include <algorithm>
#include <cassert>
#include <mutex>
#include <vector>

#include "engine/core/world.h"
#include "engine/physics/physics_world.h"
#include "engine/scene/scene_manager.h"

namespace engine {

namespace {

struct reset_registry {
    std::mutex lock;
    std::vector<run_context::reset_fn> resets;
};

// Built on first use, so a registration made during another file's static initialisation still
// finds it constructed.
reset_registry& registry() {
    static reset_registry r;
    return r;
}

run_context* live_context = nullptr;

} // namespace

void run_context::register_reset(reset_fn fn) {
    reset_registry& r = registry();
    std::lock_guard<std::mutex> guard(r.lock);
    if (std::find(r.resets.begin(), r.resets.end(), fn) == r.resets.end()) r.resets.push_back(fn);
}

void run_context::reset_statics() {
    std::vector<reset_fn> resets;
    {
        reset_registry& r = registry();
        // Held only for the copy: register_reset() takes this same non-recursive mutex, so a reset
        // that registers would deadlock under it.
        std::lock_guard<std::mutex> guard(r.lock);
        resets = r.resets;
    }
    // A copy: a reset may register another.
    for (reset_fn fn : resets) fn();
}

run_context* run_context::current() { return live_context; }

run_context::run_context(scene_list scenes) {
    assert(live_context == nullptr && "one run context at a time");
    live_context = this;
    reset_statics();
    world_ = std::make_unique<engine::world>();
    physics_ = std::make_unique<physics_world>(*world_);
    scenes_ = std::make_unique<scene_manager>(*world_, std::move(scenes));
}

run_context::~run_context() {
    reset();
    // Cleared last, so current() still answers during teardown.
    live_context = nullptr;
}

void run_context::reset() {
    if (world_ == nullptr) return;
    scenes_.reset();
    physics_.reset();
    world_.reset();
    reset_statics();
}

} // namespace engine
