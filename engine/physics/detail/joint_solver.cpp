#include "engine/physics/detail/joint_solver.h"

#include <algorithm>
#include <cmath>

#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/math/scalar.h"
#include "engine/physics/character_joint.h"
#include "engine/physics/rigid_body.h"

namespace engine {

namespace {

constexpr float gap_rate = 0.2f;                      // share of an anchor gap (or a limit overrun) closed per step
constexpr float limit_margin = 2.0f * mathf::deg2rad; // limit rows start acting this close to the limit
// Every joint rubs a little, so that ragdolls settle instead of shivering: enough to slow the relative turn of its
// bodies by this much, rad/s^2.
constexpr float friction_slowing = 6.0f;
constexpr int passes = 4;
constexpr float warm_share = 0.9f;
constexpr float drowsy_time =
    0.1f; // s: slow this long, a body falls asleep beside a sleeping one it is joined to // over the joints in each of
          // the contact solver's iterations: chains need more than one

std::uint64_t pair_key(int a, int b) {
    const auto lo = static_cast<std::uint64_t>(std::min(a, b)), hi = static_cast<std::uint64_t>(std::max(a, b));
    return lo << 32 | hi;
}

bool awake(const rigid_body* b) { return b != nullptr && !b->is_kinematic() && !b->is_sleeping(); }

// Velocity change at a point r from the centre of mass per unit impulse along each axis.
mat3 point_response(vec3 inv_mass, const mat3& inv_inertia, vec3 r) {
    mat3 k = mat3::zero();
    for (int i = 0; i < 3; ++i) {
        vec3 e;
        e[static_cast<std::size_t>(i)] = 1;
        const vec3 col = vec3::scale(inv_mass, e) + vec3::cross(inv_inertia * vec3::cross(r, e), r);
        (i == 0 ? k.c0 : i == 1 ? k.c1 : k.c2) = col;
    }
    return k;
}

bool invert(const mat3& m, mat3& out) {
    const vec3 r0 = vec3::cross(m.c1, m.c2), r1 = vec3::cross(m.c2, m.c0), r2 = vec3::cross(m.c0, m.c1);
    const float det = vec3::dot(m.c0, r0);
    if (!(std::fabs(det) > 1e-12f)) return false;
    // The rows of the inverse are the cross products over the determinant.
    const mat3 rows{r0 / det, r1 / det, r2 / det};
    out = rows.transposed();
    return true;
}

mat3 sum(const mat3& a, const mat3& b) { return {a.c0 + b.c0, a.c1 + b.c1, a.c2 + b.c2}; }

// The joint's frame in its own body: x along the twist axis, y along the swing axis made square to it.
quat joint_frame(vec3 axis, vec3 swing) {
    const vec3 x = axis.normalized();
    vec3 y = swing - x * vec3::dot(swing, x);
    if (y.sqr_length() < 1e-10f) y = std::fabs(x.y) < 0.9f ? vec3::up() - x * x.y : vec3::right() - x * x.x;
    y = y.normalized();
    return quat::look_rotation(vec3::cross(x, y), y);
}

float wrapped(float radians) {
    while (radians > mathf::pi) radians -= 2 * mathf::pi;
    while (radians < -mathf::pi) radians += 2 * mathf::pi;
    return radians;
}

float clamped_limit(float degrees) { return std::clamp(degrees, -180.0f, 180.0f) * mathf::deg2rad; }

} // namespace

void joint_solver::add(character_joint& j) {
    for (const auto& h : joints_)
        if (h.get() == &j) return;
    joints_.emplace_back(j);
}

void joint_solver::remove(character_joint& j) {
    joints_.erase(std::remove_if(joints_.begin(), joints_.end(),
                                 [&](const handle<character_joint>& h) { return h.get() == &j || !h; }),
                  joints_.end());
}

void joint_solver::gather(const physics_registry& registry) {
    links_.clear();
    pairs_.clear();
    const auto slot_of = [&](const rigid_body* b) {
        return b != nullptr && b->active_and_enabled() && b->slot_.filed() &&
                       b->slot_.world_serial == registry.world_serial()
                   ? static_cast<int>(b->slot_.index)
                   : -1;
    };
    for (const auto& h : joints_) {
        character_joint* j = h.get();
        if (j == nullptr || !j->active_and_enabled()) continue;
        rigid_body* own = j->object().get_component<rigid_body>();
        rigid_body* other = j->connected_body();
        if (own == nullptr || own == other) {
            j->complain(own == nullptr ? "has no rigid body on its object" : "is connected to its own body");
            continue;
        }
        const int a = slot_of(own);
        if (a < 0) continue; // its body is off
        const int b = other != nullptr ? slot_of(other) : -1;
        if (other != nullptr && b < 0) continue; // its connected body is off
        links_.push_back({j, own, other, a, b});
        if (b >= 0) pairs_.push_back(pair_key(a, b));
    }
    std::sort(pairs_.begin(), pairs_.end());
}

bool joint_solver::joined(int body_a, int body_b) const {
    if (body_a < 0 || body_b < 0 || pairs_.empty()) return false;
    return std::binary_search(pairs_.begin(), pairs_.end(), pair_key(body_a, body_b));
}

void joint_solver::add_limit(row& r, float angle, float low, float high, vec3 axis, vec3 turn, float dt) const {
    float error = 0, sign = 0;
    const float to_low = angle - low, to_high = high - angle;
    // Rows start acting where this step's turn could carry the angle past the limit.
    const float margin = limit_margin + std::fabs(vec3::dot(turn, axis)) * dt;
    if (to_low < margin && to_low <= to_high) {
        error = to_low;
        sign = 1;
    } else if (to_high < margin) {
        error = to_high;
        sign = -1;
    } else {
        return;
    }
    angular_row a;
    a.axis = axis * sign;
    const float k = vec3::dot(a.axis, r.inv_inertia_a * a.axis) + vec3::dot(a.axis, r.inv_inertia_b * a.axis);
    if (!(k > 1e-12f)) return;
    a.mass = 1.0f / k;
    // Short of the limit it may come up to it in this step; past it, it is eased back.
    a.bias = error >= 0 ? error / dt : gap_rate * error / dt;
    r.angular[r.angular_count++] = a;
}

void joint_solver::prepare(std::span<solver_body> bodies, float dt, float sleep_time) {
    rows_.clear();
    world_ = solver_body{};
    if (!(dt > 0)) return;
    for (const link& l : links_) {
        // Joined bodies sleep together: a body that has been slow for a while falls asleep beside a sleeper; one on
        // the move wakes it (for the next step: in this one the sleeper holds still).
        const auto share_sleep = [sleep_time](rigid_body* sleeper, rigid_body* beside) {
            if (beside->is_kinematic() || !sleeper->is_sleeping() || beside->is_sleeping()) return;
            if (beside->slow_time_ >= drowsy_time)
                beside->slow_time_ = std::max(beside->slow_time_, sleep_time); // asleep at the step's end if still slow
            else
                sleeper->wake();
        };
        if (l.other != nullptr) {
            share_sleep(l.own, l.other);
            share_sleep(l.other, l.own);
        }
        const bool awake_a = awake(l.own), awake_b = awake(l.other);
        if (!awake_a && !awake_b) continue;
        character_joint& j = *l.joint;
        j.settle();
        solver_body& A = bodies[static_cast<std::size_t>(l.a)];
        solver_body& B = l.b >= 0 ? bodies[static_cast<std::size_t>(l.b)] : world_;
        row r;
        r.joint = &j;
        r.a = l.a;
        r.b = l.b;
        if (awake_a) {
            r.inv_mass_a = A.inv_mass;
            r.inv_inertia_a = A.inv_inertia;
        }
        if (awake_b) {
            r.inv_mass_b = B.inv_mass;
            r.inv_inertia_b = B.inv_inertia;
        }
        const vec3 pa = j.world_anchor(), pb = j.world_connected_anchor();
        r.ra = pa - A.com;
        r.rb = l.b >= 0 ? pb - B.com : vec3{};
        r.fixed_point = pb;
        if (!invert(sum(point_response(r.inv_mass_a, r.inv_inertia_a, r.ra),
                        point_response(r.inv_mass_b, r.inv_inertia_b, r.rb)),
                    r.k_inverse))
            continue;
        r.bias = {}; // gaps are closed by correct_positions, which adds no speed
        // A resting ragdoll's joints carry the same load step after step: start from most of the last one.
        r.impulse = j.warm_ * warm_share;
        A.v += vec3::scale(r.inv_mass_a, r.impulse);
        A.w += r.inv_inertia_a * vec3::cross(r.ra, r.impulse);
        B.v -= vec3::scale(r.inv_mass_b, r.impulse);
        B.w -= r.inv_inertia_b * vec3::cross(r.rb, r.impulse);

        // The turn of the own body from its rest pose against the connected one, as twist and swing.
        const quat frame = joint_frame(j.axis_, j.swing_axis_);
        const quat qa = l.own->transform().rotation();
        const quat qb = l.other != nullptr ? l.other->transform().rotation() : quat::identity();
        const quat fa = qa * frame, fb = qb * j.rest_ * frame;
        quat q = (fb.inverse() * fa).normalized();
        if (q.w < 0) q = {-q.x, -q.y, -q.z, -q.w};
        const float twist = wrapped(2.0f * std::atan2(q.x, q.w));
        const quat twist_q = quat{q.x, 0, 0, q.w}.normalized();
        const quat swing = q * twist_q.inverse();
        const float across = std::sqrt(swing.y * swing.y + swing.z * swing.z);
        const float swing_angle = 2.0f * std::atan2(across, std::fabs(swing.w));
        const float sw = swing.w < 0 ? -1.0f : 1.0f;
        const float swing_y = across > 1e-9f ? swing_angle * swing.y * sw / across : 0.0f;
        const float swing_z = across > 1e-9f ? swing_angle * swing.z * sw / across : 0.0f;
        if (invert(sum(r.inv_inertia_a, r.inv_inertia_b), r.turn_mass)) r.friction_limit = friction_slowing * dt;
        const vec3 turn = A.w - B.w;
        add_limit(r, twist, clamped_limit(j.low_twist_.limit), clamped_limit(j.high_twist_.limit), fa * vec3::right(),
                  turn, dt);
        const float s1 = std::fabs(clamped_limit(j.swing1_.limit)), s2 = std::fabs(clamped_limit(j.swing2_.limit));
        add_limit(r, swing_y, -s1, s1, fb * vec3::up(), turn, dt);
        add_limit(r, swing_z, -s2, s2, fb * vec3::forward(), turn, dt);
        rows_.push_back(r);
    }
}

void joint_solver::iterate(std::span<solver_body> bodies) {
    for (int pass = 0; pass < passes; ++pass)
        for (row& r : rows_) {
            solver_body& A = bodies[static_cast<std::size_t>(r.a)];
            solver_body& B = r.b >= 0 ? bodies[static_cast<std::size_t>(r.b)] : world_;
            for (int i = 0; i < r.angular_count; ++i) {
                angular_row& a = r.angular[i];
                const float rate = vec3::dot(A.w - B.w, a.axis);
                const float total = std::max(0.0f, a.impulse - (rate + a.bias) * a.mass);
                const float change = total - a.impulse;
                a.impulse = total;
                A.w += r.inv_inertia_a * (a.axis * change);
                B.w -= r.inv_inertia_b * (a.axis * change);
            }
            if (r.friction_limit > 0) {
                const vec3 turn = A.w - B.w;
                vec3 total = r.friction - r.turn_mass * turn;
                // The impulse that slows the turn by friction_limit (rad/s) about its own axis at most.
                const vec3 along = total.normalized();
                const float k = vec3::dot(along, r.inv_inertia_a * along) + vec3::dot(along, r.inv_inertia_b * along);
                const float most = k > 1e-12f ? r.friction_limit / k : 0.0f;
                const float size = total.length();
                if (size > most) total *= most / size;
                const vec3 change = total - r.friction;
                r.friction = total;
                A.w += r.inv_inertia_a * change;
                B.w -= r.inv_inertia_b * change;
            }
            const vec3 gap_rate_now = (A.v + vec3::cross(A.w, r.ra)) - (B.v + vec3::cross(B.w, r.rb));
            const vec3 impulse = r.k_inverse * -(gap_rate_now + r.bias);
            r.impulse += impulse;
            A.v += vec3::scale(r.inv_mass_a, impulse);
            A.w += r.inv_inertia_a * vec3::cross(r.ra, impulse);
            B.v -= vec3::scale(r.inv_mass_b, impulse);
            B.w -= r.inv_inertia_b * vec3::cross(r.rb, impulse);
        }
    world_ = solver_body{};
}

void joint_solver::correct_positions(std::span<solver_body> bodies, float dt) {
    // Where an anchor lands once its body has moved and turned with its solved velocities (the simulation's own
    // first-order turn) and been pushed by the corrections so far.
    const auto landing = [dt](const solver_body& b, vec3 r) {
        const float h = 0.5f * dt;
        const quat turn = quat{b.w.x * h, b.w.y * h, b.w.z * h, 1}.normalized();
        return b.com + b.v * dt + b.correction + turn * r;
    };
    for (const row& r : rows_) r.joint->warm_ = r.impulse;
    for (int pass = 0; pass < passes; ++pass)
        for (const row& r : rows_) {
            solver_body& A = bodies[static_cast<std::size_t>(r.a)];
            const vec3 pa = landing(A, r.ra);
            const vec3 pb = r.b >= 0 ? landing(bodies[static_cast<std::size_t>(r.b)], r.rb) : r.fixed_point;
            const vec3 gap = pa - pb;
            vec3 move_a, move_b;
            for (std::size_t k = 0; k < 3; ++k) {
                const float total = r.inv_mass_a[k] + r.inv_mass_b[k];
                if (!(total > 0)) continue;
                move_a[k] = -gap[k] * r.inv_mass_a[k] / total;
                move_b[k] = gap[k] * r.inv_mass_b[k] / total;
            }
            A.correction += move_a;
            if (r.b >= 0) bodies[static_cast<std::size_t>(r.b)].correction += move_b;
        }
}

} // namespace engine
