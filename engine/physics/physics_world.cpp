#include "engine/physics/physics_world.h"

#include <cassert>
#include <cmath>
#include <memory>
#include <string>

#include "engine/app/log.h"
#include "engine/core/world.h"
#include "engine/physics/collider.h"
#include "engine/physics/detail/physics_world_parts.h"
#include "engine/physics/rigid_body.h"

namespace engine {

namespace {
physics_world* current_physics = nullptr;
std::uint64_t next_physics_serial = 1;
} // namespace

physics_world::physics_world(world& w) : physics_world(w, owned_tag{}) { install(false); }

physics_world::physics_world(world& w, owned_tag)
    : world_(&w), serial_(next_physics_serial++), parts_(std::make_unique<parts>(serial_)) {
    parts_->registry.set_cell_size(settings_.cell_size);
}

// With own_hook the caller has already added the hook; hook_ then stays 0 and the destructor
// leaves the world's hooks alone.
void physics_world::install(bool own_hook) {
    assert(current_physics == nullptr && "one physics world per world");
    if (current_physics != nullptr) log::error("a second physics world replaces the first");
    current_physics = this;
    if (!own_hook) hook_ = world_->add_phase_hook(frame_phase::physics_simulate, [this] { simulate(); });
    // Colliders and bodies already switched on join now.
    for (rigid_body* b : world_->find_objects_of_type<rigid_body>()) body_on(*b);
    for (collider* c : world_->find_objects_of_type<collider>()) collider_on(*c);
}

physics_world::~physics_world() {
    // The hook added by install() captures a bare this, so it has to go along with the object. The
    // world is touched only while it exists and is the current one.
    if (hook_ != 0 && world::exists() && &world::current() == world_) world_->remove_phase_hook(hook_);
    // If another physics world has taken over the pointer, it keeps it.
    if (current_physics == this) current_physics = nullptr;
}

physics_world* physics_world::current() {
    if (current_physics == nullptr || !world::exists() || current_physics->world_ != &world::current()) return nullptr;
    return current_physics;
}

physics_world& physics_world::ensure() {
    if (physics_world* pw = current()) return *pw;
    world& w = world::current();
    // make_shared could not reach the private constructor, hence the plain new. The hook's copy of
    // the pointer keeps the object alive after this function returns, and so keeps the returned
    // reference valid.
    std::shared_ptr<physics_world> owned(new physics_world(w, owned_tag{}));
    physics_world& pw = *owned;
    // The hook's function owns it: it goes when the world drops its hooks.
    w.add_phase_hook(frame_phase::physics_simulate, [owned] { owned->simulate(); });
    pw.install(true);
    return pw;
}

void physics_world::set_gravity(vec3 g) {
    if (!finite(g)) {
        log::error("gravity must be finite; kept");
        return;
    }
    settings_.gravity = g;
    parts_->registry.wake_all();
}

void physics_world::set_layers_collide(int layer_a, int layer_b, bool collide) {
    if (!layers_.set(layer_a, layer_b, collide)) {
        log::error("layer collision " + std::to_string(layer_a) + " / " + std::to_string(layer_b) +
                   ": layers are 0..31");
        return;
    }
    parts_->registry.unsettle_all(); // pairs kept at rest may have changed
}

void physics_world::sync_transforms() {
    parts_->registry.set_cell_size(settings_.cell_size);
    parts_->registry.refresh();
    synced_frame_ = world_->time().frame;
    synced_steps_ = steps_;
}

void physics_world::prepare_queries() {
    parts_->registry.set_cell_size(settings_.cell_size);
    // Only what changed since the last placement is read again; moved transforms at the first query of a frame
    // without a step.
    if (synced_frame_ != world_->time().frame || synced_steps_ != steps_) {
        parts_->registry.refresh();
        synced_frame_ = world_->time().frame;
        synced_steps_ = steps_;
    } else {
        parts_->registry.refresh_filing();
    }
}

// ---- the step ----------------------------------------------------------------------------------------------------

void physics_world::simulate() {
    const float dt = world_->time().fixed_delta;
    if (!(dt > 0)) return;
    ++steps_;
    parts_->registry.set_cell_size(settings_.cell_size);
    simulation& sim = parts_->simulator;
    sim.step(parts_->registry, parts_->pairs, settings_, layers_, dt,
             parts_->joints.count() > 0 ? &parts_->joints : nullptr);
    synced_frame_ = world_->time().frame;
    synced_steps_ = steps_;
    // Components made since the last step may take the stays of pairs at rest.
    const std::uint64_t made = world_->made_count();
    parts_->pairs.finish_step(&contact_dispatcher::stay_taken, made != made_seen_);
    made_seen_ = made;
    // Handlers may switch things on and off or destroy them: the transitions and their pointers stay valid for the
    // whole delivery (destroyed memory goes only at the end of the frame).
    for (const pair_transition& t : parts_->pairs.transitions()) {
        const manifold* contact = t.phase == pair_phase::exit ? nullptr : sim.contact(t.pair.contact);
        parts_->dispatcher.deliver(t, contact, t.phase == pair_phase::exit ? vec3{} : sim.impulse_on_a(t.pair.contact));
    }
}

// ---- filing ------------------------------------------------------------------------------------------------------

void physics_world::collider_on(collider& c) { parts_->registry.file(c); }
void physics_world::collider_off(collider& c) { parts_->registry.unfile(c); }
void physics_world::collider_changed(collider& c) { parts_->registry.collider_changed(c); }

void physics_world::collider_destroyed(collider& c) {
    parts_->registry.unfile(c);
    parts_->pairs.forget(c.creation_serial(), [&](const pair_tracker::tracked_view& v) {
        if (v.other == nullptr) return;
        parts_->dispatcher.deliver_exit(v.trigger, *v.other, v.other_body, c, v.self_body);
        // The dying collider's own side: only what lives on hears it (its object's other components when the
        // collider alone is destroyed, its body's object).
        parts_->dispatcher.deliver_exit(v.trigger, c, v.self_body, *v.other, v.other_body);
    });
}

void physics_world::body_on(rigid_body& b) { parts_->registry.file(b); }
void physics_world::body_off(rigid_body& b) { parts_->registry.unfile(b); }
void physics_world::body_activity(rigid_body& b) { parts_->registry.activity_changed(b); }
void physics_world::joint_on(character_joint& j) { parts_->joints.add(j); }
void physics_world::joint_off(character_joint& j) { parts_->joints.remove(j); }

std::size_t physics_world::collider_count() const { return parts_->registry.collider_count(); }
std::size_t physics_world::step_contacts() const { return parts_->simulator.contact_count(); }
std::size_t physics_world::resting_pairs() const { return parts_->simulator.resting_count(); }
std::size_t physics_world::body_count() const { return parts_->registry.body_count(); }

} // namespace engine
