/*
 * Solves a step's contacts by sequential impulses on body velocities, then works out position
 * corrections for remaining overlap. Callers clear, add one manifold per touching pair, solve, and
 * then read impulses back by the index that add returned. solve prepares the points, iterates
 * joints and contacts, adds bounce and finally pushes bodies apart. Preparing rewrites the points
 * in place, so a set of constraints is good for one solve. A negative body index stands for
 * fixed_, which all such constraints share.
 */
#include "engine/physics/detail/contact_solver.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/detail/solver_hook.h"

namespace engine {

namespace {

// Several passes, because pushing one pair apart can press a body into its next neighbour.
constexpr int push_iterations = 3;
constexpr float static_speed = 0.01f; // m/s: slower sliding holds with static friction

// Needs a unit n. The helper axis is one that n is not close to, so the cross product cannot
// vanish: for n = (0, 1, 0) it is right, giving (0, 0, -1).
vec3 perpendicular(vec3 n) {
    const vec3 a = std::fabs(n.x) < 0.57f ? vec3::right() : vec3::up();
    return vec3::cross(n, a).normalized();
}

// The impulse along dir that changes the relative velocity there by one unit. Two bodies of
// inverse mass 1, pushed through their centres, give k = 2 and a result of 0.5. When neither can
// move the result is 0, so later impulses vanish instead of dividing by zero.
float effective(const solver_body& a, const solver_body& b, vec3 ra, vec3 rb, vec3 dir) {
    const vec3 ca = vec3::cross(ra, dir), cb = vec3::cross(rb, dir);
    const float k = vec3::dot(dir, vec3::scale(a.inv_mass, dir)) + vec3::dot(dir, vec3::scale(b.inv_mass, dir)) +
                    vec3::dot(ca, a.inv_inertia * ca) + vec3::dot(cb, b.inv_inertia * cb);
    return k > 1e-12f ? 1.0f / k : 0.0f;
}

// Normals point from b to a, so a positive value along the normal means the bodies are separating.
vec3 relative_velocity(const solver_body& a, const solver_body& b, vec3 ra, vec3 rb) {
    return (a.v + vec3::cross(a.w, ra)) - (b.v + vec3::cross(b.w, rb));
}

void apply(solver_body& a, solver_body& b, vec3 ra, vec3 rb, vec3 impulse) {
    a.v += vec3::scale(a.inv_mass, impulse);
    a.w += a.inv_inertia * vec3::cross(ra, impulse);
    b.v -= vec3::scale(b.inv_mass, impulse);
    b.w -= b.inv_inertia * vec3::cross(rb, impulse);
}

} // namespace

void contact_solver::clear() {
    points_.clear();
    constraints_.clear();
}

void contact_solver::reserve(std::size_t constraints) {
    constraints_.reserve(constraints);
    points_.reserve(4 * constraints);
}

// The constraint stores an index into points_ and not a pointer, since a later add may reallocate
// the vector.
int contact_solver::add(int body_a, int body_b, const manifold& m, const surface_values& s) {
    const std::size_t first = points_.size();
    for (int i = 0; i < m.count; ++i) {
        const contact& c = m.points[static_cast<std::size_t>(i)];
        point p;
        p.ra = c.point; // made relative in prepare
        p.rb = c.point;
        p.n = c.normal;
        p.depth = c.depth;
        points_.push_back(p);
    }
    constraints_.push_back({body_a, body_b, first, static_cast<std::size_t>(m.count), s});
    return static_cast<int>(constraints_.size() - 1);
}

void contact_solver::prepare(std::span<solver_body> bodies, float dt) {
    for (const constraint& c : constraints_) {
        solver_body& a = c.a < 0 ? fixed_ : bodies[static_cast<std::size_t>(c.a)];
        solver_body& b = c.b < 0 ? fixed_ : bodies[static_cast<std::size_t>(c.b)];
        for (std::size_t i = c.first; i < c.first + c.count; ++i) {
            point& p = points_[i];
            // From here on ra and rb are lever arms from each centre of mass; a second pass would
            // subtract the centres again.
            p.ra = p.ra - a.com;
            p.rb = p.rb - b.com;
            p.t1 = perpendicular(p.n);
            p.t2 = vec3::cross(p.n, p.t1);
            p.mass_n = effective(a, b, p.ra, p.rb, p.n);
            p.mass_t1 = effective(a, b, p.ra, p.rb, p.t1);
            p.mass_t2 = effective(a, b, p.ra, p.rb, p.t2);
            // No impulse is applied while preparing, so approach and slide hold the speeds from
            // before the solve. bounce relies on that, as the iterations remove the approach
            // speed.
            const vec3 vr = relative_velocity(a, b, p.ra, p.rb);
            const float vn = vec3::dot(vr, p.n);
            p.approach = vn;
            // With a gap of 0.01 and dt = 0.02 the target is -0.5: closing at up to 0.5 m/s draws
            // no impulse.
            p.target = p.depth < 0 ? p.depth / dt : 0.0f; // still apart: may close the gap this step
            const float slide = (vr - p.n * vn).length();
            p.friction = slide < static_speed ? c.surface.static_friction : c.surface.dynamic_friction;
            p.jn = p.jt1 = p.jt2 = 0;
        }
    }
}

void contact_solver::solve(std::span<solver_body> bodies, float dt, const physics_settings& settings,
                           solver_hook* joints) {
    // Written as !(dt > 0) so that NaN is turned away too; prepare divides by dt.
    if ((constraints_.empty() && joints == nullptr) || !(dt > 0)) return;
    prepare(bodies, dt);
    for (int it = 0; it < settings.solver_iterations; ++it) {
        // Joints first in each pass, so that the contacts have the last word on resting bodies.
        if (joints != nullptr) joints->iterate(bodies);
        for (const constraint& c : constraints_) {
            solver_body& a = c.a < 0 ? fixed_ : bodies[static_cast<std::size_t>(c.a)];
            solver_body& b = c.b < 0 ? fixed_ : bodies[static_cast<std::size_t>(c.b)];
            for (std::size_t i = c.first; i < c.first + c.count; ++i) {
                point& p = points_[i];
                vec3 vr = relative_velocity(a, b, p.ra, p.rb);
                const float dn = (p.target - vec3::dot(vr, p.n)) * p.mass_n;
                // The running total is clamped, not the increment, so a later pass can take back
                // an earlier push without the contact ever pulling. With jn = 3 and dn = -5 the
                // total becomes 0 and -3 is applied.
                const float jn = std::max(0.0f, p.jn + dn);
                apply(a, b, p.ra, p.rb, p.n * (jn - p.jn));
                p.jn = jn;

                // Both friction directions from one reading of the sliding velocity, applied together.
                const float limit = p.friction * p.jn;
                vr = relative_velocity(a, b, p.ra, p.rb);
                // Each direction is clamped separately against the current normal impulse:
                // friction 0.5 and jn = 4 allow -2 to 2 along both t1 and t2. If jn falls to 0,
                // friction already given is taken back.
                const float jt1 = std::clamp(p.jt1 - vec3::dot(vr, p.t1) * p.mass_t1, -limit, limit);
                const float jt2 = std::clamp(p.jt2 - vec3::dot(vr, p.t2) * p.mass_t2, -limit, limit);
                apply(a, b, p.ra, p.rb, p.t1 * (jt1 - p.jt1) + p.t2 * (jt2 - p.jt2));
                p.jt1 = jt1;
                p.jt2 = jt2;
            }
        }
    }
    // Bounce waits until the iterations are over, since another pass would cancel the rebound as
    // excess normal impulse. push_apart follows because it reads the final velocities.
    bounce(bodies, settings);
    push_apart(bodies, dt, settings);
}

void contact_solver::bounce(std::span<solver_body> bodies, const physics_settings& settings) {
    for (const constraint& c : constraints_) {
        if (!(c.surface.bounciness > 0)) continue;
        solver_body& a = c.a < 0 ? fixed_ : bodies[static_cast<std::size_t>(c.a)];
        solver_body& b = c.b < 0 ? fixed_ : bodies[static_cast<std::size_t>(c.b)];
        for (std::size_t i = c.first; i < c.first + c.count; ++i) {
            point& p = points_[i];
            // Approach is negative while closing. At -4 with threshold 1 and bounciness 0.5 the
            // wanted speed is 2; points that ended without a push, or closed more slowly than the
            // threshold, get no rebound.
            if (p.jn <= 0 || p.approach > -settings.bounce_threshold) continue;
            const float vn = vec3::dot(relative_velocity(a, b, p.ra, p.rb), p.n);
            const float wanted = -c.surface.bounciness * p.approach;
            if (vn >= wanted) continue;
            const float dj = (wanted - vn) * p.mass_n;
            apply(a, b, p.ra, p.rb, p.n * dj);
            // Counted into jn so that the impulses read back include the bounce.
            p.jn += dj;
        }
    }
}

// Writes to the bodies' correction only and leaves velocities alone, so removing overlap adds no
// speed. Each pass handles just the deepest point of a constraint.
void contact_solver::push_apart(std::span<solver_body> bodies, float dt, const physics_settings& settings) {
    for (int it = 0; it < push_iterations; ++it) {
        for (const constraint& c : constraints_) {
            solver_body& a = c.a < 0 ? fixed_ : bodies[static_cast<std::size_t>(c.a)];
            solver_body& b = c.b < 0 ? fixed_ : bodies[static_cast<std::size_t>(c.b)];
            if (c.count == 0) continue;
            const point* deepest = &points_[c.first];
            for (std::size_t i = c.first + 1; i < c.first + c.count; ++i)
                if (points_[i].depth > deepest->depth) deepest = &points_[i];
            const vec3 n = deepest->n;
            // The overlap once the bodies have moved with their solved velocities, less what was pushed already.
            const float separating = vec3::dot(relative_velocity(a, b, deepest->ra, deepest->rb), n) * dt;
            const float left = deepest->depth - separating - vec3::dot(n, a.correction - b.correction);
            // Overlap up to the slop is left in place. With left = 0.03, slop 0.01 and rate 0.5,
            // this pass corrects 0.01.
            const float error = settings.correction_rate * (left - settings.penetration_slop);
            if (error <= 0) continue;
            // Only linear inverse mass counts, as the push shifts bodies without turning them. The
            // shares follow it: inverse masses 1 and 3 move a by a quarter of the error and b by
            // three quarters.
            const float k = vec3::dot(n, vec3::scale(a.inv_mass, n)) + vec3::dot(n, vec3::scale(b.inv_mass, n));
            if (k <= 1e-12f) continue;
            const float lambda = error / k;
            a.correction += vec3::scale(a.inv_mass, n) * lambda;
            b.correction -= vec3::scale(b.inv_mass, n) * lambda;
        }
    }
    // Constraints wrote to the shared fixed body through references; resetting it keeps those
    // changes out of the next solve.
    fixed_ = solver_body{};
}

// An index outside the list, such as -1, yields zero. The sum covers the normal direction alone,
// without friction.
float contact_solver::normal_impulse(int i) const {
    if (i < 0 || static_cast<std::size_t>(i) >= constraints_.size()) return 0;
    const constraint& c = constraints_[static_cast<std::size_t>(i)];
    float sum = 0;
    for (std::size_t k = c.first; k < c.first + c.count; ++k) sum += points_[k].jn;
    return sum;
}

vec3 contact_solver::impulse_on_a(int i) const {
    if (i < 0 || static_cast<std::size_t>(i) >= constraints_.size()) return {};
    const constraint& c = constraints_[static_cast<std::size_t>(i)];
    vec3 sum;
    for (std::size_t k = c.first; k < c.first + c.count; ++k) {
        const point& p = points_[k];
        // Friction is included here, unlike in normal_impulse; body b received the exact opposite.
        sum += p.n * p.jn + p.t1 * p.jt1 + p.t2 * p.jt2;
    }
    return sum;
}

} // namespace engine
