/*
 * Builds the world, then the physics and scene manager constructed from it, and takes them down in
 * reverse so neither outlives the world.
 */
#include "engine/app/run_context.h"

#include <cassert>

#include "engine/app/statics.h"
#include "engine/core/world.h"
#include "engine/physics/physics_world.h"
#include "engine/scene/scene_manager.h"

namespace engine {

namespace {

run_context* live_context = nullptr;

} // namespace

run_context* run_context::current() { return live_context; }

run_context::run_context(scene_list scenes) {
    assert(live_context == nullptr && "one run context at a time");
    live_context = this;
    statics::reset_all();
    world_ = std::make_unique<engine::world>();
    physics_ = std::make_unique<physics_world>(*world_);
    scenes_ = std::make_unique<scene_manager>(*world_, std::move(scenes));
}

run_context::~run_context() {
    reset();
    // Cleared only here: after an explicit reset(), current() still returns this context, with
    // live() false, and no second one may be made yet.
    live_context = nullptr;
}

void run_context::reset() {
    if (world_ == nullptr) return;
    scenes_.reset();
    physics_.reset();
    world_.reset();
    statics::reset_all();
}

} // namespace engine
