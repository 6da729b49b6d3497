/*
 * Advances the bodies by one step, in phases that each read what the one before left. States and
 * solver bodies share the registry's body index, and colliders_ shares its collider index.
 * prepare_bodies fills the body arrays, detect_contacts turns nearby shapes into manifolds and
 * solver constraints, the solver changes velocities, and finish_bodies writes poses and velocities
 * back to the bodies. Manifolds, constraint indices and contact pairs grow together, so one index
 * serves all three. Trigger overlaps are looked for last.
 */
#include "engine/physics/simulation.h"

#include <algorithm>
#include <cmath>

#include "engine/core/transform.h"
#include "engine/math/scalar.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"

namespace engine {

namespace {

// 0 for a frozen axis and 1 for a free one, to be multiplied into velocities and inverse mass.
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
    // The entry at row i, column j is multiplied by mask i and mask j. Freezing x clears the first
    // row and the first column, so the matrix stays symmetric.
    mat3 r = m;
    r.c0 = vec3::scale(r.c0, mask) * mask.x;
    r.c1 = vec3::scale(r.c1, mask) * mask.y;
    r.c2 = vec3::scale(r.c2, mask) * mask.z;
    return r;
}

// Adds dt / 2 * (w, 0) * q, with w in world axes and radians per second. From no rotation, w = (0,
// 2, 0) and dt = 0.02 give y = 0.02, a turn of about 0.04 radians. The sum is slightly longer than
// a unit quaternion, hence the normalizing.
quat integrate(quat q, vec3 w, float dt) {
    const quat spin = quat{w.x, w.y, w.z, 0} * q;
    const float h = 0.5f * dt;
    return quat{q.x + spin.x * h, q.y + spin.y * h, q.z + spin.z * h, q.w + spin.w * h}.normalized();
}

// The steady angular velocity, in radians per second, that turns from into to within dt; dt must
// not be 0.
vec3 turn_rate(quat from, quat to, float dt) {
    float degrees = 0;
    vec3 axis;
    (to * from.inverse()).to_angle_axis(degrees, axis);
    // Takes the short way round: 350 degrees about an axis becomes -10.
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
    registry.sync();
    const auto& entries = registry.colliders();
    colliders_.assign(entries.size(), nullptr);
    // Slots that are not filed or not usable stay null, and the later loops skip them by that
    // test.
    for (std::size_t i = 0; i < entries.size(); ++i)
        if (entries[i].filed && registry.usable()[i] != 0) colliders_[i] = entries[i].ref.get();
    prepare_bodies(registry, settings, dt);
    // Runs before the contact search, which reads the boxes and shapes held by the registry.
    place_moved(registry); // teleported dynamic bodies
    registry.ensure_grid();
    // These results last from one step to the next; a manifold pointer taken from contact() must
    // not be kept past this point.
    manifolds_.clear();
    constraint_of_.clear();
    contact_pairs_.clear();
    solver_.clear();
    // Has to come before detect_contacts, which asks joined() about candidate pairs.
    if (joints_ != nullptr) joints_->gather(registry);
    detect_contacts(registry, settings, layers, dt);
    if (joints_ != nullptr) joints_->prepare(solver_bodies_, dt, settings.sleep_time);
    solver_.solve(solver_bodies_, dt, settings, joints_);
    if (joints_ != nullptr) joints_->correct_positions(solver_bodies_, dt);
    finish_bodies(registry, settings, dt);
    registry.ensure_grid();
    pairs.begin_step();
    // A contact counts as touching when the shapes are within the contact offset or the solver had to hold them.
    for (std::size_t i = 0; i < contact_pairs_.size(); ++i) {
        const step_pair& p = contact_pairs_[i];
        // Negative depth is a gap. With an offset of 0.01, a gap of 0.008 counts as touching,
        // while a pair found 0.05 apart because of its speed counts only if the solver pushed on
        // it.
        if (manifolds_[i].max_depth() >= -settings.contact_offset || solver_.normal_impulse(constraint_of_[i]) > 0)
            pairs.add(p);
    }
    detect_triggers(registry, pairs, layers);
}

// Loads each body into the arrays the step works on. A slot with no body keeps a null body
// pointer, which finish_bodies tests.
void simulation::prepare_bodies(physics_registry& registry, const physics_settings& settings, float dt) {
    const auto& bodies = registry.bodies();
    states_.assign(bodies.size(), body_state{});
    solver_bodies_.assign(bodies.size(), solver_body{});
    fastest_ = 0;
    for (std::size_t i = 0; i < bodies.size(); ++i) {
        if (!bodies[i].filed) continue;
        rigid_body* rb = bodies[i].ref.get();
        if (rb == nullptr) continue;
        body_state& st = states_[i];
        solver_body& sb = solver_bodies_[i];
        st.body = rb;
        const engine::transform& t = rb->transform();
        st.position = t.position();
        st.rotation = t.rotation();
        if (rb->pose_written_ && (st.position != rb->written_position_ || st.rotation != rb->written_rotation_))
            rb->wake(); // moved by its transform since the last step
        st.dynamic = !rb->kinematic_;
        st.com_local = rb->centre_of_mass();
        // A kinematic body moves to its target during the step (so that it pushes with the speed of the move); a
        // dynamic one is placed there before it.
        st.target_position = st.position;
        st.target_rotation = st.rotation;
        // A target serves one step, since its flag is cleared here; a kinematic body given no new
        // one stands still in the next. A target 0.1 m away with dt 0.02 gives a kinematic
        // velocity of 5 m/s.
        if (rb->has_target_position_) {
            if (st.dynamic)
                st.position = rb->target_position_;
            else
                st.kinematic_v = (rb->target_position_ - st.position) / dt;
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
        // Forces, drag and constraints do not apply to kinematic bodies: their velocity comes from
        // the target alone, and the mass fields keep their defaults.
        if (!st.dynamic) {
            fastest_ = std::max(fastest_, st.kinematic_v.length());
            sb.v = st.kinematic_v;
            sb.w = st.kinematic_w;
            sb.com = st.position + st.rotation * st.com_local;
            continue;
        }
        const vec3 pmask = position_mask(rb->constraints_);
        const vec3 rmask = rotation_mask(rb->constraints_);
        const mat3 r = mat3::rotation(st.rotation);
        const vec3 inertia = rb->inertia();
        const vec3 inv_local{1.0f / inertia.x, 1.0f / inertia.y, 1.0f / inertia.z};
        // The inverse inertia is diagonal in the body's own axes, so it is turned into world axes
        // again each step as the body rotates.
        sb.inv_inertia = masked(r * mat3::diagonal(inv_local) * r.transposed(), rmask);
        // Inverse mass is held per axis: mass 2 with y frozen gives (0.5, 0, 0.5), so an impulse
        // cannot move the body along y.
        sb.inv_mass = pmask * (1.0f / rb->mass_);
        st.awake = !rb->sleeping_;
        vec3 v = rb->velocity_, w = rb->angular_velocity_;
        if (st.awake) {
            const vec3 g = rb->use_gravity_ ? settings.gravity : vec3{};
            // Accelerations act over dt, while velocity changes are added whole.
            v += (g + rb->pending_acceleration_) * dt + rb->pending_velocity_change_;
            w += sb.inv_inertia * (rb->pending_torque_ * dt + rb->pending_angular_impulse_) +
                 rb->pending_angular_acceleration_ * dt + rb->pending_angular_change_;
            // The floor of 0 keeps strong drag from reversing the motion: drag 60 with dt 0.02
            // would otherwise give a factor of -0.2.
            v *= std::max(0.0f, 1.0f - rb->drag_ * dt);
            w *= std::max(0.0f, 1.0f - rb->angular_drag_ * dt);
            const float spin = w.length();
            if (spin > settings.max_angular_speed) w *= settings.max_angular_speed / spin;
            // Masked after gravity and forces are added, so that a frozen axis does not gather
            // speed.
            v = vec3::scale(v, pmask);
            w = vec3::scale(w, rmask);
        }
        // Cleared for sleeping bodies too, so that nothing left from this step acts once they
        // wake.
        rb->pending_acceleration_ = rb->pending_velocity_change_ = {};
        rb->pending_torque_ = rb->pending_angular_impulse_ = {};
        rb->pending_angular_acceleration_ = rb->pending_angular_change_ = {};
        sb.v = v;
        sb.w = w;
        sb.com = st.position + st.rotation * st.com_local;
        // detect_contacts widens every search by this speed. A pair is kept from one side only, so
        // a slow body's search must reach far enough to find a fast one.
        if (st.awake) fastest_ = std::max(fastest_, v.length());
    }
}

// Places the colliders of moved bodies from the body pose and each collider's pose relative to it.
// It runs twice a step. In the first run a kinematic body is still at its start pose, because
// finish_bodies puts it on its target only before the second.
void simulation::place_moved(physics_registry& registry) {
    const auto& entries = registry.colliders();
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const collider_entry& e = entries[i];
        if (colliders_[i] == nullptr || e.body < 0) continue;
        const body_state& st = states_[static_cast<std::size_t>(e.body)];
        if (!st.moved) continue;
        const pose p{st.position + st.rotation * e.relative.position, (st.rotation * e.relative.rotation).normalized(),
                     e.relative.scale};
        registry.place(static_cast<std::uint32_t>(i), *colliders_[i], p, true);
    }
}

// Changes the state as well as the body, because the rest of the step reads st.awake. A body woken
// here has already passed prepare_bodies, so it gets no gravity until the next step.
void simulation::wake_state(std::size_t i) {
    body_state& st = states_[i];
    if (!st.dynamic || st.awake) return;
    st.awake = true;
    st.body->wake();
}

// A negative index means a collider without a body, which stands still.
vec3 simulation::velocity_of(int body) const {
    return body >= 0 ? solver_bodies_[static_cast<std::size_t>(body)].v : vec3{};
}

void simulation::detect_contacts(physics_registry& registry, const physics_settings& settings,
                                 const layer_matrix& layers, float dt) {
    const auto& entries = registry.colliders();
    const auto& boxes = registry.boxes();
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const collider_entry& ea = entries[i];
        // Only colliders with a body start a search, so two static ones are never paired.
        if (colliders_[i] == nullptr || ea.body < 0 || ea.trigger) continue;
        const auto a = static_cast<std::uint32_t>(i);
        const float own = solver_bodies_[static_cast<std::size_t>(ea.body)].v.length() * dt;
        // Room for this body's move and the fastest other's.
        const aabb reach = boxes[i].expanded(settings.contact_offset + own + fastest_ * dt);
        registry.grid().query_box(reach, [&](std::uint32_t b) {
            if (b == a || colliders_[b] == nullptr) return;
            const collider_entry& eb = entries[b];
            // Colliders of one body do not meet each other.
            if (eb.trigger || eb.body == ea.body) return;
            // Two bodies' colliders meet twice: keep the meeting from the one created first.
            if (eb.body >= 0 && eb.serial < ea.serial) return;
            if (!layers.collides(ea.layer, eb.layer)) return;
            if (!reach.overlaps(boxes[b])) return;
            if (joints_ != nullptr && joints_->joined(ea.body, eb.body)) return; // jointed bodies pass through
            contact_pair(registry, settings, a, b, dt);
        });
    }
}

// Orders the two by creation serial, so that a pair looks the same whichever side found it. If a
// has serial 7 and b has 3, lo is b and lo_is_a is false, which tells a reader which side the
// manifold's a is.
step_pair simulation::make_pair(const collider_entry& ea, const collider_entry& eb, std::uint32_t a, std::uint32_t b,
                                bool trigger) const {
    step_pair p;
    const bool a_lo = ea.serial < eb.serial;
    const collider_entry& lo = a_lo ? ea : eb;
    const collider_entry& hi = a_lo ? eb : ea;
    p.lo = lo.serial;
    p.hi = hi.serial;
    p.trigger = trigger;
    p.c_lo = colliders_[a_lo ? a : b];
    p.c_hi = colliders_[a_lo ? b : a];
    p.b_lo = lo.body >= 0 ? states_[static_cast<std::size_t>(lo.body)].body : nullptr;
    p.b_hi = hi.body >= 0 ? states_[static_cast<std::size_t>(hi.body)].body : nullptr;
    p.lo_is_a = a_lo;
    // For contacts these are the velocities before solving, for triggers those after it, since
    // make_pair is called in both phases.
    p.v_lo = velocity_of(lo.body);
    p.v_hi = velocity_of(hi.body);
    return p;
}

void simulation::contact_pair(physics_registry& registry, const physics_settings& settings, std::uint32_t a,
                              std::uint32_t b, float dt) {
    const auto& entries = registry.colliders();
    const collider_entry& ea = entries[a];
    const collider_entry& eb = entries[b];
    const auto ia = static_cast<std::size_t>(ea.body);
    const int body_b = eb.body;
    const bool a_dynamic = states_[ia].dynamic;
    const bool b_dynamic = body_b >= 0 && states_[static_cast<std::size_t>(body_b)].dynamic;
    // With no dynamic body on either side there is nothing the solver could move.
    if (!a_dynamic && !b_dynamic) return;
    const vec3 vb = velocity_of(body_b);
    // The shapes may start apart and still meet within the step: a relative speed of 10 m/s with
    // dt 0.02 adds 0.2 m to the contact offset.
    const float margin = settings.contact_offset + (solver_bodies_[ia].v - vb).length() * dt;
    manifold m;
    if (!collide_shapes(ea.shape, eb.shape, margin, m)) return;
    if (body_b >= 0) {
        const auto ib = static_cast<std::size_t>(body_b);
        // An awake body, or a kinematic one on the move, wakes a sleeping one it touches.
        const auto moving = [&](std::size_t k) {
            const body_state& s = states_[k];
            return s.dynamic ? s.awake : solver_bodies_[k].v.sqr_length() > 0 || solver_bodies_[k].w.sqr_length() > 0;
        };
        // Waking needs closeness within the contact offset, not just within the wider margin, so a
        // body that only passes near leaves a sleeper alone.
        if (m.max_depth() >= -settings.contact_offset) {
            if (moving(ia)) wake_state(ib);
            if (moving(ib)) wake_state(ia);
        }
    }
    // Worked out after the waking above, so a body just woken is solved in this same step. Two
    // sleeping bodies still get a manifold and a pair, with constraint -1, and so can go on being
    // reported as touching.
    const bool solve =
        (a_dynamic && states_[ia].awake) || (b_dynamic && states_[static_cast<std::size_t>(body_b)].awake);
    step_pair p = make_pair(ea, eb, a, b, false);
    // Taken before the push, so it is the index the manifold is about to get.
    p.contact = static_cast<int>(manifolds_.size());
    manifolds_.push_back(m);
    constraint_of_.push_back(solve ? solver_.add(ea.body, body_b, m, surface_of(*colliders_[a], *colliders_[b])) : -1);
    contact_pairs_.push_back(p);
}

// Searches from colliders that have a body or are movers; a trigger with neither is found by their
// searches. The boxes are not widened, since the bodies have already moved.
void simulation::detect_triggers(physics_registry& registry, pair_tracker& pairs, const layer_matrix& layers) {
    const auto& entries = registry.colliders();
    const auto& boxes = registry.boxes();
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const collider_entry& ea = entries[i];
        // Character controllers (movers) pair with triggers as rigid bodies do.
        if (colliders_[i] == nullptr || (ea.body < 0 && !ea.mover)) continue;
        const auto a = static_cast<std::uint32_t>(i);
        registry.grid().query_box(boxes[i], [&](std::uint32_t b) {
            if (b == a || colliders_[b] == nullptr) return;
            const collider_entry& eb = entries[b];
            if (!ea.trigger && !eb.trigger) return;
            // The index must be 0 or more for this test: a mover without a body and a static
            // trigger can both hold a negative one and must still pair.
            if (eb.body == ea.body && ea.body >= 0) return;
            // If b runs a search of its own, the pair is kept from the collider created first.
            // Otherwise this is the only search that finds it, so the serials do not matter.
            if ((eb.body >= 0 || eb.mover) && eb.serial < ea.serial) return;
            if (!layers.collides(ea.layer, eb.layer) || !boxes[a].overlaps(boxes[b])) return;
            manifold m;
            // Shapes that just touch, at depth 0, count as overlapping.
            if (!collide_shapes(ea.shape, eb.shape, 0.0f, m) || m.max_depth() < 0) return;
            pairs.add(make_pair(ea, eb, a, b, true));
        });
    }
}

void simulation::finish_bodies(physics_registry& registry, const physics_settings& settings, float dt) {
    for (std::size_t i = 0; i < states_.size(); ++i) {
        body_state& st = states_[i];
        rigid_body* rb = st.body;
        if (rb == nullptr) continue;
        const solver_body& sb = solver_bodies_[i];
        if (st.dynamic && st.awake) {
            const vec3 pmask = position_mask(rb->constraints_);
            // The centre of mass is what moves. The correction is a distance, added without dt and
            // kept out of the velocity, so pushing bodies apart gives them no speed.
            const vec3 com = sb.com + vec3::scale(sb.v, pmask) * dt + vec3::scale(sb.correction, pmask);
            st.rotation = integrate(st.rotation, vec3::scale(sb.w, rotation_mask(rb->constraints_)), dt);
            // Uses the new rotation, so the body turns about its centre of mass and not its
            // origin. With com_local (0, 1, 0) and com (0, 1, 0), a half turn about z puts the
            // origin at (0, 2, 0).
            st.position = com - st.rotation * st.com_local;
            st.moved = true;
            rb->velocity_ = vec3::scale(sb.v, pmask);
            rb->angular_velocity_ = vec3::scale(sb.w, rotation_mask(rb->constraints_));
            const float turn = rb->angular_velocity_.length();
            // Both speeds must stay low for sleep_time without a break; one faster step starts the
            // count again. A sleep time of 0.5 with dt 0.02 takes about 25 steps.
            if (rb->velocity_.length() < settings.sleep_speed && turn < settings.sleep_speed) {
                rb->slow_time_ += dt;
                if (rb->slow_time_ >= settings.sleep_time) rb->sleep();
            } else {
                rb->slow_time_ = 0;
            }
        }
        // Set from the target itself and not from velocity times dt, so rounding cannot make the
        // body drift. Without a target this is the pose it started from.
        if (!st.dynamic) {
            st.position = st.target_position;
            st.rotation = st.target_rotation;
        }
        engine::transform& t = rb->transform();
        if (st.moved) t.set_position_and_rotation(st.position, st.rotation);
        rb->pose_written_ = true;
        // Read back from the transform because it may not return exactly what was set.
        // prepare_bodies compares for equality, and a rounding difference would wake the body
        // every step.
        rb->written_position_ = t.position();
        rb->written_rotation_ = t.rotation();
    }
    // Colliders follow their bodies at once, so that queries after the step see the new poses.
    place_moved(registry);
}

} // namespace engine
