/*
 * Advances the bodies by one step. step() gathers the bodies it meets into arrays indexed by body
 * slot, finds contacts for the colliders marked as looking, solves them together with the joints,
 * writes the poses back and then finds triggers at the new poses. Pairs that neither look nor
 * change are not searched for again: kept_ carries them over from the last step and rest_ holds
 * them once nothing in them is awake. The lists manifolds_, constraint_of_ and contact_pairs_
 * share one index and must grow together.
 */
#include "engine/physics/detail/simulation.h"

#include <algorithm>
#include <cmath>
#include <tuple>

#include "engine/core/transform.h"
#include "engine/math/scalar.h"
#include "engine/physics/detail/make_room.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"

namespace engine {

namespace {

vec3 position_mask(body_constraints c) {
    return {has_any(c, body_constraints::freeze_position_x) ? 0.0f : 1.0f,
            has_any(c, body_constraints::freeze_position_y) ? 0.0f : 1.0f,
            has_any(c, body_constraints::freeze_position_z) ? 0.0f : 1.0f};
}

vec3 rotation_mask(body_constraints c) {
    return {has_any(c, body_constraints::freeze_rotation_x) ? 0.0f : 1.0f,
            has_any(c, body_constraints::freeze_rotation_y) ? 0.0f : 1.0f,
            has_any(c, body_constraints::freeze_rotation_z) ? 0.0f : 1.0f};
}

// P * m * P for the diagonal mask P: frozen axes neither turn nor take torque.
mat3 masked(const mat3& m, vec3 mask) {
    // Scaling both rows and columns keeps the matrix symmetric: with mask (1, 0, 1) the middle row
    // and the middle column become zero and the other entries stay.
    mat3 r = m;
    r.c0 = vec3::scale(r.c0, mask) * mask.x;
    r.c1 = vec3::scale(r.c1, mask) * mask.y;
    r.c2 = vec3::scale(r.c2, mask) * mask.z;
    return r;
}

// One Euler step of dq/dt = 0.5 * w * q, with w in world space. The step lengthens q a little,
// hence the normalisation.
quat integrate(quat q, vec3 w, float dt) {
    const quat spin = quat{w.x, w.y, w.z, 0} * q;
    const float h = 0.5f * dt;
    return quat{q.x + spin.x * h, q.y + spin.y * h, q.z + spin.z * h, q.w + spin.w * h}.normalized();
}

vec3 turn_rate(quat from, quat to, float dt) {
    float degrees = 0;
    vec3 axis;
    (to * from.inverse()).to_angle_axis(degrees, axis);
    // Takes the short way round: a turn of 270 degrees becomes -90.
    if (degrees > 180.0f) degrees -= 360.0f;
    return axis * (degrees * mathf::deg2rad / dt);
}

surface_values surface_of(const collider& a, const collider& b) {
    const physic_material& ma = a.material_values();
    const physic_material& mb = b.material_values();
    return {combine_material_values(ma.static_friction, ma.friction_combine, mb.static_friction, mb.friction_combine),
            combine_material_values(ma.dynamic_friction, ma.friction_combine, mb.dynamic_friction, mb.friction_combine),
            combine_material_values(ma.bounciness, ma.bounce_combine, mb.bounciness, mb.bounce_combine)};
}

} // namespace

void simulation::step(physics_registry& registry, pair_tracker& pairs, const physics_settings& settings,
                      const layer_matrix& layers, float dt, joint_solver* joints) {
    joints_ = joints;
    pairs.begin_step();
    registry.refresh();
    const auto& bodies = registry.bodies();
    // By body slot, as the solver (and its hooks) take them; only the bodies met this step are filled in, the others
    // stay as made (no mass: the solver holds them still), so that a step costs what it meets.
    state_index_.resize(bodies.size(), -1);
    states_.resize(bodies.size());
    solver_bodies_.resize(bodies.size());
    stepping_.clear();
    fastest_ = 0;
    // Index loop: preparing a body may wake it, which only queues the change.
    const auto active = registry.active_bodies();
    for (std::size_t k = 0; k < active.size(); ++k)
        state_of(registry, static_cast<std::int32_t>(active[k]), settings, dt);
    if (joints_ != nullptr) {
        joints_->gather(registry);
        // The joint rows read both bodies' solver state, a sleeping partner's too.
        joints_->each_body([&](int slot) { state_of(registry, slot, settings, dt); });
    }
    place_moved(registry); // teleported dynamic bodies
    registry.maintain_grids();
    mark_lookers(registry);
    rest_.cover(registry.colliders().size());
    // Bodies added to stepping_ from here on are first met during detection, after the lookers
    // were marked; take_woken() starts at this index.
    looked_ = stepping_.size();
    // Pairs at rest of the colliders that look or changed are found again (or end).
    for (std::uint32_t slot : lookers_) let_go(slot, pairs);
    // replaced_ is a cursor into registry.replaced(). The second let_go_replaced() below goes on
    // from it and handles just the colliders added since.
    replaced_ = 0;
    let_go_replaced(registry, pairs);
    // Only this many are passed to settle() at the end. Colliders that become unsettled later in
    // the step stay in the list for the next one to mark.
    const std::size_t unsettled = registry.unsettled().size();
    // The old points move to last_manifolds_, where keep_resting_contacts() still reads them
    // through the contact index stored in kept_.
    manifolds_.swap(last_manifolds_);
    manifolds_.clear();
    constraint_of_.clear();
    contact_pairs_.clear();
    contact_slots_.clear();
    trigger_slots_.clear();
    make_room(trigger_slots_, 2 * pairs.tracked_count()); // trigger pairs at most, two slots each
    solver_.clear();
    detect_contacts(registry, settings, layers, dt);
    // Comes after detection because contact_pair() can wake bodies, and a pair kept from the last
    // step must be solved if one of its bodies is awake by now.
    keep_resting_contacts(registry, pairs, settings);
    if (joints_ != nullptr) joints_->prepare(solver_bodies_, dt, settings.sleep_time);
    solver_.solve(solver_bodies_, dt, settings, joints_);
    if (joints_ != nullptr) joints_->correct_positions(solver_bodies_, dt);
    finish_bodies(registry, settings, dt);
    registry.apply_activity();
    place_moved(registry); // colliders follow their bodies at once, so that queries after the step see the new poses
    registry.maintain_grids();
    // A contact counts as touching when the shapes are within the contact offset or the solver had to hold them.
    for (std::size_t i = 0; i < contact_pairs_.size(); ++i) {
        const step_pair& p = contact_pairs_[i];
        // Depth is negative across a gap: with an offset of 0.01, a gap of 0.005 has depth -0.005
        // and counts. Detection uses a wider margin, so manifolds with larger gaps are in the list
        // as well.
        if (manifolds_[i].max_depth() >= -settings.contact_offset || solver_.normal_impulse(constraint_of_[i]) > 0)
            pairs.add(p);
    }
    let_go_replaced(registry, pairs); // moved by this step: their trigger pairs are found again
    detect_triggers(registry, pairs, layers);
    // Reads the collider versions after the bodies have been placed, so that what this step did to
    // them is not taken for a change in the next.
    remember_pairs(registry);
    registry.clear_replaced();
    registry.settle(registry.unsettled().first(unsettled));
    // Puts back the state that state_of() relies on. An index left at 0 or above would make the
    // next step skip prepare_body() and work with old values.
    for (std::uint32_t slot : stepping_) {
        state_index_[slot] = -1;
        states_[slot] = body_state{};
        solver_bodies_[slot] = solver_body{};
    }
}

// Prepares a body the first time it is asked for and returns the same index afterwards. The result
// is -1 for a collider without a body and for a body that is no longer there, so callers have to
// test it before indexing. A first call appends to stepping_.
int simulation::state_of(physics_registry& registry, std::int32_t body, const physics_settings& settings, float dt) {
    if (body < 0) return -1;
    const auto slot = static_cast<std::uint32_t>(body);
    if (state_index_[slot] < 0) prepare_body(registry, slot, settings, dt);
    return state_index_[slot];
}

void simulation::prepare_body(physics_registry& registry, std::uint32_t slot, const physics_settings& settings,
                              float dt) {
    const body_entry& be = registry.bodies()[slot];
    rigid_body* rb = be.filed ? be.ref.get() : nullptr;
    if (rb == nullptr) return;
    // The index equals the body slot; what it tells is whether the slot has been prepared in this
    // step.
    state_index_[slot] = static_cast<std::int32_t>(slot);
    stepping_.push_back(slot);
    body_state& st = states_[slot];
    solver_body& sb = solver_bodies_[slot];
    st.body = rb;
    st.slot = slot;
    const engine::transform& t = rb->transform();
    st.position = t.position();
    st.rotation = t.rotation();
    // Has to run before sleeping_ is read below, so that a body moved from outside already takes
    // part in this step as an awake one.
    if (rb->pose_written_ && (st.position != rb->written_position_ || st.rotation != rb->written_rotation_))
        rb->wake(); // moved by its transform since the last step
    st.dynamic = !rb->kinematic_;
    st.com_local = rb->centre_of_mass();
    // A kinematic body moves to its target during the step (so that it pushes with the speed of the move); a
    // dynamic one is placed there before it.
    st.target_position = st.position;
    st.target_rotation = st.rotation;
    if (rb->has_target_position_) {
        if (st.dynamic)
            st.position = rb->target_position_;
        else
            st.kinematic_v = (rb->target_position_ - st.position) / dt;
        // Kept for finish_bodies(), which puts a kinematic body exactly on its target instead of
        // adding up velocity. With dt = 0.02, a target 1 away gives a speed of 50 for the solver
        // to push with.
        st.target_position = rb->target_position_;
        st.moved = true;
        rb->has_target_position_ = false;
    }
    if (rb->has_target_rotation_) {
        if (st.dynamic)
            st.rotation = rb->target_rotation_;
        else
            st.kinematic_w = turn_rate(st.rotation, rb->target_rotation_, dt);
        st.target_rotation = rb->target_rotation_;
        st.moved = true;
        rb->has_target_rotation_ = false;
    }
    // The inverse mass and inertia stay as made, so contacts with this body push the other one and
    // leave its own velocity alone.
    if (!st.dynamic) {
        fastest_ = std::max(fastest_, st.kinematic_v.length());
        sb.v = st.kinematic_v;
        sb.w = st.kinematic_w;
        sb.com = st.position + st.rotation * st.com_local;
        return;
    }
    const vec3 pmask = position_mask(rb->constraints_);
    const vec3 rmask = rotation_mask(rb->constraints_);
    const mat3 r = mat3::rotation(st.rotation);
    const vec3 inertia = rb->inertia();
    const vec3 inv_local{1.0f / inertia.x, 1.0f / inertia.y, 1.0f / inertia.z};
    // The inverse inertia is diagonal in the body's own axes; r * D * transposed r turns it into
    // world axes, where the torques and the frozen axes are given.
    sb.inv_inertia = masked(r * mat3::diagonal(inv_local) * r.transposed(), rmask);
    sb.inv_mass = pmask * (1.0f / rb->mass_);
    st.awake = !rb->sleeping_;
    vec3 v = rb->velocity_, w = rb->angular_velocity_;
    if (st.awake) {
        const vec3 g = rb->use_gravity_ ? settings.gravity : vec3{};
        // Accelerations are multiplied by dt while velocity changes go in whole: gravity of -10
        // over 0.02 adds -0.2, a velocity change of -10 adds -10.
        v += (g + rb->pending_acceleration_) * dt + rb->pending_velocity_change_;
        w += sb.inv_inertia * (rb->pending_torque_ * dt + rb->pending_angular_impulse_) +
             rb->pending_angular_acceleration_ * dt + rb->pending_angular_change_;
        // Drag 3 at dt 0.02 leaves a factor of 0.94. Drag 60 would give -0.2 and turn the body
        // round, so the factor stops at 0.
        v *= std::max(0.0f, 1.0f - rb->drag_ * dt);
        w *= std::max(0.0f, 1.0f - rb->angular_drag_ * dt);
        const float spin = w.length();
        if (spin > settings.max_angular_speed) w *= settings.max_angular_speed / spin;
        v = vec3::scale(v, pmask);
        w = vec3::scale(w, rmask);
    }
    // Cleared for sleeping bodies as well, so nothing given to a body asleep is saved up for a
    // later step.
    rb->pending_acceleration_ = rb->pending_velocity_change_ = {};
    rb->pending_torque_ = rb->pending_angular_impulse_ = {};
    rb->pending_angular_acceleration_ = rb->pending_angular_change_ = {};
    sb.v = v;
    sb.w = w;
    sb.com = st.position + st.rotation * st.com_local;
    if (st.awake) fastest_ = std::max(fastest_, v.length());
}

void simulation::mark_lookers(physics_registry& registry) {
    const auto& entries = registry.colliders();
    looker_stamp_.resize(entries.size(), 0u);
    // Raising the stamp unmarks all colliders at once. When it wraps to 0, old stamps could match
    // again, so the array is wiped and counting restarts at 1.
    if (++stamp_ == 0) {
        std::fill(looker_stamp_.begin(), looker_stamp_.end(), 0u);
        stamp_ = 1;
    }
    lookers_.clear();
    auto mark = [&](std::uint32_t slot) {
        const collider_entry& e = entries[slot];
        // looks() keeps a collider reached by more than one of the loops below from being listed
        // twice. One without a body is taken only if it is a mover.
        if (!e.filed || (e.body < 0 && !e.mover) || registry.usable()[slot] == 0 || looks(slot)) return;
        looker_stamp_[slot] = stamp_;
        lookers_.push_back(slot);
    };
    for (std::uint32_t slot : stepping_)
        for (std::uint32_t s = registry.bodies()[slot].first_collider; s != no_slot; s = entries[s].next_in_body)
            mark(s);
    for (std::uint32_t slot : registry.unsettled()) mark(slot);
    // Character controllers look for their triggers every step, so that a trigger moved onto one still at rest is met.
    for (std::uint32_t slot : registry.movers()) mark(slot);
}

void simulation::place_moved(physics_registry& registry) {
    const auto& entries = registry.colliders();
    for (std::uint32_t slot : stepping_) {
        const body_state& st = states_[slot];
        // A kinematic body with a target counts as moved from the start. The first call of a step
        // places it at its old pose, since its position changes in finish_bodies(), and the second
        // at the target.
        if (!st.moved) continue;
        for (std::uint32_t s = registry.bodies()[st.slot].first_collider; s != no_slot; s = entries[s].next_in_body) {
            const collider_entry& e = entries[s];
            const collider* c = e.ref.get();
            if (c == nullptr) continue;
            const pose p{st.position + st.rotation * e.relative.position,
                         (st.rotation * e.relative.rotation).normalized(), e.relative.scale};
            registry.place(s, *c, p, true);
        }
    }
}

// Wakes a body in the middle of a step. prepare_body() ran while it slept, so it gets no gravity
// or drag in this step, but from here on it is solved and moved like the others.
void simulation::wake_state(std::size_t i) {
    body_state& st = states_[i];
    if (!st.dynamic || st.awake) return;
    st.awake = true;
    st.body->wake();
}

vec3 simulation::velocity_of(int state) const {
    return state >= 0 ? solver_bodies_[static_cast<std::size_t>(state)].v : vec3{};
}

void simulation::detect_contacts(physics_registry& registry, const physics_settings& settings,
                                 const layer_matrix& layers, float dt) {
    const auto& entries = registry.colliders();
    const auto& boxes = registry.boxes();
    const auto& usable = registry.usable();
    for (std::size_t k = 0; k < lookers_.size(); ++k) {
        const std::uint32_t a = lookers_[k];
        const collider_entry& ea = entries[a];
        if (ea.trigger || ea.ref.get() == nullptr) continue;
        const int sa = state_of(registry, ea.body, settings, dt);
        // A mover without a body ends here; detect_triggers() handles it.
        if (sa < 0) continue;
        const bool a_dynamic = states_[static_cast<std::size_t>(sa)].dynamic;
        const float own = solver_bodies_[static_cast<std::size_t>(sa)].v.length() * dt;
        // Room for this body's move and the fastest other's.
        const aabb reach = boxes[a].expanded(settings.contact_offset + own + fastest_ * dt);
        registry.grid().query_box(reach, [&](std::uint32_t b) {
            if (b == a || usable[b] == 0) return;
            const collider_entry& eb = entries[b];
            if (eb.trigger || eb.body == ea.body) return;
            // A kinematic body only meets dynamic ones.
            if (!a_dynamic && eb.body < 0) return;
            // Two lookers meet twice: keep the meeting from the one created first (movers look for triggers only).
            if (looks(b) && !eb.mover && eb.serial < ea.serial) return;
            if (!layers.collides(ea.layer, eb.layer)) return;
            if (!reach.overlaps(boxes[b])) return;
            if (joints_ != nullptr && joints_->joined(ea.body, eb.body)) return; // jointed bodies pass through
            contact_pair(registry, settings, a, b, dt);
        });
    }
}

step_pair simulation::make_pair(physics_registry& registry, std::uint32_t a, std::uint32_t b, bool trigger) const {
    const auto& entries = registry.colliders();
    const collider_entry& ea = entries[a];
    const collider_entry& eb = entries[b];
    step_pair p;
    // Ordering by creation serial gives a pair the same key whichever collider looked; lo_is_a
    // keeps which one did.
    const bool a_lo = ea.serial < eb.serial;
    const collider_entry& lo = a_lo ? ea : eb;
    const collider_entry& hi = a_lo ? eb : ea;
    p.lo = lo.serial;
    p.hi = hi.serial;
    p.trigger = trigger;
    p.c_lo = lo.ref.get();
    p.c_hi = hi.ref.get();
    p.b_lo = registry.body_of(lo);
    p.b_hi = registry.body_of(hi);
    p.lo_is_a = a_lo;
    const auto state = [&](const collider_entry& e) {
        return e.body >= 0 ? state_index_[static_cast<std::size_t>(e.body)] : -1;
    };
    // Contacts are paired before the solver runs, so these are their velocities going in. Trigger
    // pairs are made after it and carry the solved ones.
    p.v_lo = velocity_of(state(lo));
    p.v_hi = velocity_of(state(hi));
    return p;
}

void simulation::contact_pair(physics_registry& registry, const physics_settings& settings, std::uint32_t a,
                              std::uint32_t b, float dt) {
    const auto& entries = registry.colliders();
    const collider_entry& ea = entries[a];
    const collider_entry& eb = entries[b];
    if (eb.ref.get() == nullptr) return;
    const auto ia = static_cast<std::size_t>(state_of(registry, ea.body, settings, dt));
    const int sb_index = state_of(registry, eb.body, settings, dt);
    const bool a_dynamic = states_[ia].dynamic;
    const bool b_dynamic = sb_index >= 0 && states_[static_cast<std::size_t>(sb_index)].dynamic;
    if (!a_dynamic && !b_dynamic) return;
    const vec3 vb = velocity_of(sb_index);
    // Points are wanted for shapes that can meet within the step: a relative speed of 10 over 0.02
    // with an offset of 0.01 gives a margin of 0.21.
    const float margin = settings.contact_offset + (solver_bodies_[ia].v - vb).length() * dt;
    manifold m;
    if (!collide_shapes(ea.shape, eb.shape, margin, m)) return;
    if (sb_index >= 0) {
        const auto ib = static_cast<std::size_t>(sb_index);
        // An awake body, or a kinematic one on the move, wakes a sleeping one it touches.
        const auto moving = [&](std::size_t k) {
            const body_state& s = states_[k];
            return s.dynamic ? s.awake : solver_bodies_[k].v.sqr_length() > 0 || solver_bodies_[k].w.sqr_length() > 0;
        };
        // The margin also lets in shapes that are still apart, and passing nearby must not wake a
        // sleeper.
        if (m.max_depth() >= -settings.contact_offset) {
            if (moving(ia)) wake_state(ib);
            if (moving(ib)) wake_state(ia);
        }
    }
    // Worked out after the waking above. A pair with no awake dynamic body is still recorded, but
    // gets no constraint.
    const bool solve =
        (a_dynamic && states_[ia].awake) || (b_dynamic && states_[static_cast<std::size_t>(sb_index)].awake);
    add_contact(registry, a, b, m, solve);
}

void simulation::add_contact(physics_registry& registry, std::uint32_t a, std::uint32_t b, const manifold& m,
                             bool solve) {
    const auto& entries = registry.colliders();
    const collider_entry& ea = entries[a];
    const collider_entry& eb = entries[b];
    step_pair p = make_pair(registry, a, b, false);
    // The lists that share an index are given room together, for 64 contacts at first and for
    // twice as many whenever manifolds_ is full.
    if (manifolds_.size() == manifolds_.capacity()) reserve_contacts(std::max<std::size_t>(64, 2 * manifolds_.size()));
    p.contact = static_cast<int>(manifolds_.size());
    // m must not refer into manifolds_, whose storage may just have moved. The callers pass a
    // local, a last_manifolds_ entry or a woken_points_ entry.
    manifolds_.push_back(m);
    const auto state = [&](const collider_entry& e) {
        return e.body >= 0 ? state_index_[static_cast<std::size_t>(e.body)] : -1;
    };
    // An unsolved contact still adds its -1, or later constraints would no longer line up with
    // their pairs.
    constraint_of_.push_back(solve ? solver_.add(state(ea), state(eb), m, surface_of(*p.c_lo, *p.c_hi)) : -1);
    contact_pairs_.push_back(p);
    contact_slots_.push_back(a);
    contact_slots_.push_back(b);
}

void simulation::reserve_contacts(std::size_t n) {
    manifolds_.reserve(n);
    constraint_of_.reserve(n);
    contact_pairs_.reserve(n);
    contact_slots_.reserve(2 * n);
    solver_.reserve(n);
}

bool simulation::unchanged(const physics_registry& registry, const kept_pair& k) const {
    // A collider that looks has had its pairs searched for in this step. Keeping the old one too
    // would list the pair twice.
    if (looks(k.a) || looks(k.b)) return false;
    const auto& entries = registry.colliders();
    const collider_entry& ea = entries[k.a];
    const collider_entry& eb = entries[k.b];
    return ea.filed && eb.filed && ea.version == k.version_a && eb.version == k.version_b && ea.ref.get() != nullptr &&
           eb.ref.get() != nullptr;
}

void simulation::let_go(std::uint32_t slot, pair_tracker& pairs) {
    // take() removes a pair from the lists of both its colliders, so a pair whose two colliders
    // are both let go is released once.
    rest_.take(slot, [&](const resting_pair& r) {
        if (r.held != resting_pairs::none) pairs.release(r.held, r.lo, r.hi, r.trigger);
    });
}

void simulation::let_go_replaced(physics_registry& registry, pair_tracker& pairs) {
    const auto replaced = registry.replaced();
    for (; replaced_ < replaced.size(); ++replaced_) let_go(replaced[replaced_], pairs);
}

// Bodies met asleep and woken in this step: their contacts at rest are solved in it from their kept points; their
// trigger pairs end (the step moves them) and are found again.
void simulation::take_woken(physics_registry& registry, pair_tracker& pairs) {
    woken_.clear();
    woken_points_.clear();
    const auto& entries = registry.colliders();
    // Bodies before looked_ had the pairs of their marked colliders let go at the start of the
    // step, so the ones woken by detection are left.
    for (std::size_t k = looked_; k < stepping_.size(); ++k) {
        const body_state& st = states_[stepping_[k]];
        if (!st.dynamic || !st.awake) continue;
        for (std::uint32_t s = registry.bodies()[st.slot].first_collider; s != no_slot; s = entries[s].next_in_body)
            rest_.take(s, [&](const resting_pair& r) {
                if (r.held != resting_pairs::none) pairs.release(r.held, r.lo, r.hi, r.trigger);
                if (r.trigger) return;
                make_room(woken_, woken_.size() + 1);
                make_room(woken_points_, woken_points_.size() + 1);
                // The size before the push is the index its points are about to get. The sort
                // below then moves these small records and leaves the manifolds in place.
                woken_.push_back({r.lo, r.hi, r.a, r.b, woken_points_.size()});
                woken_points_.push_back(r.points);
            });
    }
    std::sort(woken_.begin(), woken_.end(), [](const woken_contact& x, const woken_contact& y) {
        return std::tie(x.lo, x.hi) < std::tie(y.lo, y.hi);
    });
}

void simulation::to_rest(physics_registry& registry, pair_tracker& pairs, std::uint32_t a, std::uint32_t b,
                         bool trigger, const manifold* points, bool touching) {
    resting_pair r;
    r.a = a;
    r.b = b;
    r.lo = std::min(serial_of(registry, a), serial_of(registry, b));
    r.hi = std::max(serial_of(registry, a), serial_of(registry, b));
    r.trigger = trigger;
    if (points != nullptr) r.points = *points;
    const std::uint32_t id = rest_.add(r);
    // A contact that is near but not touching rests too, which spares the search for it, but the
    // tracker is not told of it.
    if (!touching) return;
    step_pair p = make_pair(registry, a, b, trigger);
    // Resting contacts count down from -2, so they cannot be mixed up with an index into
    // manifolds_: id 0 gives -2, id 3 gives -5, and -2 - contact gives the id back.
    if (!trigger) p.contact = -2 - static_cast<int>(id);
    rest_[id].held = pairs.hold(p);
}

void simulation::keep_resting_contacts(physics_registry& registry, pair_tracker& pairs,
                                       const physics_settings& settings) {
    take_woken(registry, pairs);
    // The last step's pairs that neither looked for nor changed: at rest, or solved in this step when it woke one of
    // them. The solved ones, with the woken ones from rest, go to the solver in pair order.
    std::size_t w = 0;
    // Merges two sorted lists, kept_ and woken_. With (2, 5) and (4, 6) to be solved from kept_
    // and (3, 9) woken, the solver receives (2, 5), (3, 9), (4, 6).
    const auto add_woken_before = [&](std::uint64_t lo, std::uint64_t hi) {
        for (; w < woken_.size() && std::tie(woken_[w].lo, woken_[w].hi) < std::tie(lo, hi); ++w)
            add_contact(registry, woken_[w].a, woken_[w].b, woken_points_[woken_[w].points], true);
    };
    const auto& entries = registry.colliders();
    for (const kept_pair& k : kept_) {
        if (k.trigger || !unchanged(registry, k)) continue;
        bool solve = false;
        for (std::uint32_t slot : {k.a, k.b}) {
            const std::int32_t body = entries[slot].body;
            const int st = body >= 0 ? state_index_[static_cast<std::size_t>(body)] : -1;
            if (st >= 0 && states_[static_cast<std::size_t>(st)].dynamic && states_[static_cast<std::size_t>(st)].awake)
                solve = true;
        }
        const manifold& m = last_manifolds_[static_cast<std::size_t>(k.contact)];
        if (!solve) {
            to_rest(registry, pairs, k.a, k.b, false, &m, m.max_depth() >= -settings.contact_offset);
            continue;
        }
        const std::uint64_t sa = serial_of(registry, k.a), sb = serial_of(registry, k.b);
        add_woken_before(std::min(sa, sb), std::max(sa, sb));
        add_contact(registry, k.a, k.b, m, true);
    }
    // A key above those of real pairs, so that the woken contacts still waiting are all added.
    add_woken_before(~std::uint64_t{0}, ~std::uint64_t{0});
}

void simulation::detect_triggers(physics_registry& registry, pair_tracker& pairs, const layer_matrix& layers) {
    const auto& entries = registry.colliders();
    const auto& boxes = registry.boxes();
    const auto& usable = registry.usable();
    for (std::uint32_t a : lookers_) {
        const collider_entry& ea = entries[a];
        if (!ea.filed || (ea.body < 0 && !ea.mover) || usable[a] == 0 || ea.ref.get() == nullptr) continue;
        auto visit = [&](std::uint32_t b) {
            if (b == a || usable[b] == 0) return;
            const collider_entry& eb = entries[b];
            if (!ea.trigger && !eb.trigger) return;
            // Movers without a body share the index -1, which does not make them parts of one
            // body; hence the second test.
            if (eb.body == ea.body && ea.body >= 0) return;
            // Two lookers would find each other twice, so the meeting counts from the collider
            // created first.
            if (looks(b) && eb.serial < ea.serial) return;
            if (!layers.collides(ea.layer, eb.layer) || !boxes[a].overlaps(boxes[b])) return;
            if (eb.ref.get() == nullptr) return;
            manifold m;
            // Triggers get no margin: the shapes have to touch, with depth 0 just enough.
            if (!collide_shapes(ea.shape, eb.shape, 0.0f, m) || m.max_depth() < 0) return;
            pairs.add(make_pair(registry, a, b, true));
            trigger_slots_.push_back(a);
            trigger_slots_.push_back(b);
        };
        // A solid collider pairs with triggers only.
        if (ea.trigger)
            registry.grid().query_box(boxes[a], visit);
        else
            registry.triggers().query_box(boxes[a], visit);
    }
    // kept_ still holds the last step's pairs here; remember_pairs() replaces it right after.
    for (const kept_pair& k : kept_)
        if (k.trigger && unchanged(registry, k)) to_rest(registry, pairs, k.a, k.b, true, nullptr, true);
}

void simulation::remember_pairs(physics_registry& registry) {
    const auto& entries = registry.colliders();
    next_kept_.clear();
    // Pairs that went to rest in this step are not in contact_pairs_ or trigger_slots_, so they
    // are not carried in kept_ as well as in rest_. The index i is stored because manifold i
    // becomes last_manifolds_[i] in the next step.
    for (std::size_t i = 0; i < contact_pairs_.size(); ++i) {
        const std::uint32_t a = contact_slots_[2 * i], b = contact_slots_[2 * i + 1];
        next_kept_.push_back({a, b, entries[a].version, entries[b].version, false, static_cast<int>(i)});
    }
    for (std::size_t i = 0; i + 1 < trigger_slots_.size(); i += 2) {
        const std::uint32_t a = trigger_slots_[i], b = trigger_slots_[i + 1];
        next_kept_.push_back({a, b, entries[a].version, entries[b].version, true, -1});
    }
    // In the pair tracker's order, so that the pairs kept at rest need no sorting there, step after step.
    const auto order = [&](const kept_pair& x, const kept_pair& y) {
        const auto key = [&](const kept_pair& k) {
            const std::uint64_t sa = entries[k.a].serial, sb = entries[k.b].serial;
            return std::tuple(std::min(sa, sb), std::max(sa, sb), k.trigger);
        };
        return key(x) < key(y);
    };
    // keep_resting_contacts() merges by this order as well, so the list has to be sorted. When
    // little has changed it often is already, and a single pass shows that.
    if (!std::is_sorted(next_kept_.begin(), next_kept_.end(), order))
        std::sort(next_kept_.begin(), next_kept_.end(), order);
    kept_.swap(next_kept_);
}

void simulation::finish_bodies(physics_registry& registry, const physics_settings& settings, float dt) {
    for (std::uint32_t i : stepping_) {
        body_state& st = states_[i];
        rigid_body* rb = st.body;
        const solver_body& sb = solver_bodies_[i];
        if (st.dynamic && st.awake) {
            const vec3 pmask = position_mask(rb->constraints_);
            // The correction moves the body without entering its velocity, so pushing shapes apart
            // adds no speed.
            const vec3 com = sb.com + vec3::scale(sb.v, pmask) * dt + vec3::scale(sb.correction, pmask);
            st.rotation = integrate(st.rotation, vec3::scale(sb.w, rotation_mask(rb->constraints_)), dt);
            // The body turns about its centre of mass, so the origin is found from the moved
            // centre with the new rotation; the rotation has to be updated first.
            st.position = com - st.rotation * st.com_local;
            st.moved = true;
            rb->velocity_ = vec3::scale(sb.v, pmask);
            rb->angular_velocity_ = vec3::scale(sb.w, rotation_mask(rb->constraints_));
            const float turn = rb->angular_velocity_.length();
            // Both speeds must stay low without a break: with a sleep time of 0.5 and dt = 0.02
            // that takes about 25 steps, and one faster step starts the count again.
            if (rb->velocity_.length() < settings.sleep_speed && turn < settings.sleep_speed) {
                rb->slow_time_ += dt;
                if (rb->slow_time_ >= settings.sleep_time) rb->sleep();
            } else {
                rb->slow_time_ = 0;
            }
        }
        if (!st.dynamic) {
            st.position = st.target_position;
            st.rotation = st.target_rotation;
        }
        engine::transform& t = rb->transform();
        if (st.moved) {
            t.set_position_and_rotation(st.position, st.rotation);
            registry.wrote_pose(*rb);
        }
        // The pose is read back from the transform instead of copied from st, so that any rounding
        // in storing it is not taken by prepare_body() for a move from outside.
        if (st.moved || !rb->pose_written_) {
            rb->pose_written_ = true;
            rb->written_position_ = t.position();
            rb->written_rotation_ = t.rotation();
        }
    }
}

} // namespace engine
