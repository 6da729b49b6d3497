/*
 * Binds one world to its physics: files colliders and bodies in a registry, steps the simulation
 * from the world's physics_simulate phase, and answers ray, sphere and overlap queries. A
 * file-level pointer names the installed physics world, and current() hands it out only while its
 * world is the current one. A query checks its input, brings the registry up to date through
 * prepare_queries(), then asks queries_. The step counter and the last synced frame and step
 * decide how much is read again. Contact and trigger calls come last in a step, once the pairs are
 * settled.
 */
#include "engine/physics/physics_world.h"

#include <cassert>
#include <cmath>
#include <memory>
#include <string>

#include "engine/app/log.h"
#include "engine/core/world.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"

namespace engine {

namespace {
physics_world* current_physics = nullptr;
// Starts at 1 because a default physics_slot carries serial 0, so an empty slot matches no physics
// world.
std::uint64_t next_physics_serial = 1;

bool finite(vec3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }
} // namespace

physics_world::physics_world(world& w) : physics_world(w, owned_tag{}) { install(false); }

// Initialisers run in the header's member order: serial_ must stay ahead of registry_, and
// registry_ ahead of queries_ and sweeps_, which are built on it. Nothing is installed here, so
// ensure() can add its owning hook first.
physics_world::physics_world(world& w, owned_tag)
    : world_(&w), serial_(next_physics_serial++), registry_(serial_), queries_(registry_), sweeps_(registry_) {
    registry_.set_cell_size(settings_.cell_size);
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
    // A NaN or infinite gravity would spread into the velocities of the awake bodies at the next
    // step, so the old value stays.
    if (!finite(g)) {
        log::error("gravity must be finite; kept");
        return;
    }
    settings_.gravity = g;
    // Sleeping bodies must react to the new gravity too. Writing settings().gravity directly skips
    // this wake-up.
    registry_.wake_all();
}

void physics_world::set_layers_collide(int layer_a, int layer_b, bool collide) {
    if (!layers_.set(layer_a, layer_b, collide)) {
        log::error("layer collision " + std::to_string(layer_a) + " / " + std::to_string(layer_b) +
                   ": layers are 0..31");
        return;
    }
    registry_.unsettle_all(); // pairs kept at rest may have changed
}

void physics_world::sync_transforms() {
    // settings() hands out a writable reference, so the cell size may have changed since it was
    // last passed on. Steps and queries pass it on again for the same reason.
    registry_.set_cell_size(settings_.cell_size);
    registry_.refresh();
    synced_frame_ = world_->time().frame;
    synced_steps_ = steps_;
}

void physics_world::prepare_queries() {
    registry_.set_cell_size(settings_.cell_size);
    // Only what changed since the last placement is read again; moved transforms at the first query of a frame
    // without a step.
    if (synced_frame_ != world_->time().frame || synced_steps_ != steps_) {
        registry_.refresh();
        // Example: after a last sync in frame 9, the first query of frame 10 refreshes in full and
        // stores 10; a second query in frame 10 takes the branch below. The initial synced_frame_
        // is the largest 64-bit value, so the very first query refreshes in full.
        synced_frame_ = world_->time().frame;
        synced_steps_ = steps_;
    } else {
        registry_.refresh_filing();
    }
}

bool physics_world::hits_triggers(trigger_interaction t) const {
    // An explicit collide wins over the setting. The setting is read at each query, so a change to
    // it counts from the next one.
    return t == trigger_interaction::collide ||
           (t == trigger_interaction::use_global && settings_.queries_hit_triggers);
}

// ---- the step ----------------------------------------------------------------------------------------------------

void physics_world::simulate() {
    const float dt = world_->time().fixed_delta;
    // The negated test turns away a NaN step as well as zero and negative ones. Such a call is not
    // counted in steps_ and delivers nothing.
    if (!(dt > 0)) return;
    ++steps_;
    registry_.set_cell_size(settings_.cell_size);
    simulation_.step(registry_, pairs_, settings_, layers_, dt, joints_.count() > 0 ? &joints_ : nullptr);
    // Marked as synced before the handlers run, so their queries see the poses the step ended with
    // and need no full refresh.
    synced_frame_ = world_->time().frame;
    synced_steps_ = steps_;
    pairs_.finish_step();
    // Handlers may switch things on and off or destroy them: the transitions and their pointers stay valid for the
    // whole delivery (destroyed memory goes only at the end of the frame).
    for (const pair_transition& t : pairs_.transitions()) {
        // A pair that has just parted has no contact left to look up, so an exit goes out with a
        // null manifold and a zero impulse.
        const manifold* contact = t.phase == pair_phase::exit ? nullptr : simulation_.contact(t.pair.contact);
        dispatcher_.deliver(t, contact,
                            t.phase == pair_phase::exit ? vec3{} : simulation_.impulse_on_a(t.pair.contact));
    }
}

// ---- filing ------------------------------------------------------------------------------------------------------

void physics_world::collider_on(collider& c) { registry_.file(c); }
// Switching off only takes the collider out of the registry; unlike collider_destroyed(), it does
// not touch the tracked pairs.
void physics_world::collider_off(collider& c) { registry_.unfile(c); }
void physics_world::collider_changed(collider& c) { registry_.collider_changed(c); }

// Exits go out at once rather than after the next step, because the collider will not be there to
// be named by then. It leaves the registry first, so handlers that query no longer find it filed.
void physics_world::collider_destroyed(collider& c) {
    registry_.unfile(c);
    pairs_.forget(c.creation_serial(), [&](const pair_tracker::tracked_view& v) {
        if (v.other == nullptr) return;
        // The surviving collider's side is told first, with the dying collider as the other party.
        dispatcher_.deliver_exit(v.trigger, *v.other, v.other_body, c, v.self_body);
        // The dying collider's own side: only what lives on hears it (its object's other components when the
        // collider alone is destroyed, its body's object).
        dispatcher_.deliver_exit(v.trigger, c, v.self_body, *v.other, v.other_body);
    });
}

void physics_world::body_on(rigid_body& b) { registry_.file(b); }
void physics_world::body_off(rigid_body& b) { registry_.unfile(b); }
void physics_world::body_activity(rigid_body& b) { registry_.activity_changed(b); }

// ---- queries -----------------------------------------------------------------------------------------------------

namespace {
// Fills unit only with a usable result when it returns true. The test on max_distance refuses
// negative values and NaN but lets infinity through. A direction of (0, 0, 5) becomes (0, 0, 1),
// so its length does not scale the distances; one without a length fails the last test.
bool usable_cast(vec3 origin, vec3 direction, float max_distance, vec3& unit) {
    if (!finite(origin) || !finite(direction) || !(max_distance >= 0)) return false;
    unit = direction.normalized();
    return unit.sqr_length() > 0;
}
} // namespace

bool physics_world::ray_cast(vec3 origin, vec3 direction, float max_distance, int layer_mask,
                             trigger_interaction triggers) {
    ray_hit hit;
    return ray_cast(origin, direction, hit, max_distance, layer_mask, triggers);
}

bool physics_world::ray_cast(vec3 origin, vec3 direction, ray_hit& hit, float max_distance, int layer_mask,
                             trigger_interaction triggers) {
    vec3 unit;
    if (!usable_cast(origin, direction, max_distance, unit)) return false;
    prepare_queries();
    // A ray is cast as a sphere of radius 0. When the input is refused above, hit keeps what the
    // caller had in it.
    return queries_.cast(origin, 0.0f, unit, max_distance, {layer_mask, hits_triggers(triggers)}, hit);
}

int physics_world::ray_cast_all(vec3 origin, vec3 direction, std::vector<ray_hit>& hits, float max_distance,
                                int layer_mask, trigger_interaction triggers) {
    // Cleared before the input check, so a refused cast does not leave the hits of an earlier call
    // behind.
    hits.clear();
    vec3 unit;
    if (!usable_cast(origin, direction, max_distance, unit)) return 0;
    prepare_queries();
    queries_.cast_all(origin, 0.0f, unit, max_distance, {layer_mask, hits_triggers(triggers)}, hits);
    return static_cast<int>(hits.size());
}

std::vector<ray_hit> physics_world::ray_cast_all(vec3 origin, vec3 direction, float max_distance, int layer_mask,
                                                 trigger_interaction triggers) {
    std::vector<ray_hit> hits;
    ray_cast_all(origin, direction, hits, max_distance, layer_mask, triggers);
    return hits;
}

bool physics_world::line_cast(vec3 start, vec3 end, int layer_mask, trigger_interaction triggers) {
    ray_hit hit;
    return line_cast(start, end, hit, layer_mask, triggers);
}

bool physics_world::line_cast(vec3 start, vec3 end, ray_hit& hit, int layer_mask, trigger_interaction triggers) {
    const vec3 d = end - start;
    // The length of the segment becomes the reach: from (0, 0, 0) to (3, 0, 4) the cast goes 5
    // along (0.6, 0, 0.8). Equal end points give a zero direction and find nothing.
    return ray_cast(start, d, hit, d.length(), layer_mask, triggers);
}

bool physics_world::sphere_cast(vec3 origin, float radius, vec3 direction, float max_distance, int layer_mask,
                                trigger_interaction triggers) {
    ray_hit hit;
    return sphere_cast(origin, radius, direction, hit, max_distance, layer_mask, triggers);
}

bool physics_world::sphere_cast(vec3 origin, float radius, vec3 direction, ray_hit& hit, float max_distance,
                                int layer_mask, trigger_interaction triggers) {
    vec3 unit;
    // Unlike max_distance, the radius must be finite; 0 is accepted and makes this a ray cast.
    if (!(radius >= 0) || !std::isfinite(radius) || !usable_cast(origin, direction, max_distance, unit)) return false;
    prepare_queries();
    return queries_.cast(origin, radius, unit, max_distance, {layer_mask, hits_triggers(triggers)}, hit);
}

int physics_world::sphere_cast_all(vec3 origin, float radius, vec3 direction, std::vector<ray_hit>& hits,
                                   float max_distance, int layer_mask, trigger_interaction triggers) {
    hits.clear();
    vec3 unit;
    if (!(radius >= 0) || !std::isfinite(radius) || !usable_cast(origin, direction, max_distance, unit)) return 0;
    prepare_queries();
    queries_.cast_all(origin, radius, unit, max_distance, {layer_mask, hits_triggers(triggers)}, hits);
    return static_cast<int>(hits.size());
}

std::vector<ray_hit> physics_world::sphere_cast_all(vec3 origin, float radius, vec3 direction, float max_distance,
                                                    int layer_mask, trigger_interaction triggers) {
    std::vector<ray_hit> hits;
    sphere_cast_all(origin, radius, direction, hits, max_distance, layer_mask, triggers);
    return hits;
}

int physics_world::overlap_sphere(vec3 centre, float radius, std::vector<collider*>& found, int layer_mask,
                                  trigger_interaction triggers) {
    found.clear();
    if (!finite(centre) || !(radius >= 0) || !std::isfinite(radius)) return 0;
    prepare_queries();
    bool any = false;
    // The list is wanted whole, so the search is not told to stop early; any is only there to
    // satisfy the call.
    queries_.overlap(centre, radius, {layer_mask, hits_triggers(triggers)}, &found, false, any);
    return static_cast<int>(found.size());
}

std::vector<collider*> physics_world::overlap_sphere(vec3 centre, float radius, int layer_mask,
                                                     trigger_interaction triggers) {
    std::vector<collider*> found;
    overlap_sphere(centre, radius, found, layer_mask, triggers);
    return found;
}

bool physics_world::check_sphere(vec3 centre, float radius, int layer_mask, trigger_interaction triggers) {
    if (!finite(centre) || !(radius >= 0) || !std::isfinite(radius)) return false;
    prepare_queries();
    bool any = false;
    // With no list to fill, the search may end at the first collider that touches; only the flag
    // matters.
    queries_.overlap(centre, radius, {layer_mask, hits_triggers(triggers)}, nullptr, true, any);
    return any;
}

} // namespace engine
