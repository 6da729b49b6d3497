// The world's own lifetime: the one world of the run, made and torn down.
#include "engine/core/world.h"

#include <cassert>

#include "engine/core/run_slots.h"

namespace engine {

namespace {
world*& current_world() { return current_run().current_world; }
} // namespace

std::uint32_t& world::name_slot(scene_object& o) { return o.name_slot_; }
std::uint32_t& world::tag_slot(scene_object& o) { return o.tag_slot_; }
template <std::size_t Step>
std::uint32_t& world::step_slot(component& c) {
    return c.step_slot_[Step];
}

world::world() : names_(&name_slot), tags_(&tag_slot) {
    assert(current_world() == nullptr && "one world at a time");
    // Positions must match step_bits and the indexes step() passes to run_step: 0 physics, 1
    // frame, 2 after frame, 3 draw.
    steps_.emplace_back(&step_slot<0>);
    steps_.emplace_back(&step_slot<1>);
    steps_.emplace_back(&step_slot<2>);
    steps_.emplace_back(&step_slot<3>);
    current_world() = this;
    // Covers four nested activation changes; refresh_subtree appends another list when the nesting
    // goes deeper.
    change_scratch_.resize(4);
}

world::~world() {
    scheduler_.clear();
    // Roots are enough, since mark_dead descends to the children; destroy only marks and queues
    // here, and the destruction steps run in flush_destroyed.
    for (auto& o : objects_)
        if (o && o->parent() == nullptr && !o->dead_) destroy(*o);
    flush_destroyed();
    // Cleared again because destruction steps may have scheduled new work for components about to
    // be freed.
    scheduler_.clear();
    for (auto& list : steps_) list.clear();
    types_.clear();
    names_.clear();
    tags_.clear();
    objects_.clear();
    // Reset last, so that destruction steps can still call world::current().
    current_world() = nullptr;
}

world& world::current() {
    assert(current_world() != nullptr && "no world");
    return *current_world();
}

bool world::exists() { return current_world() != nullptr; }

} // namespace engine
