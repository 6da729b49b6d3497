#include "players/barrier_watch.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "content/glue/sliding_barrier.h"
#include "engine/core/world.h"
#include "engine/physics/collider.h"

namespace players {

namespace {

constexpr float look = 40;             // metres of route watched
constexpr int sweep_samples = 10;      // places along a barrier's travel tested
constexpr float time_step = 0.2f;      // seconds between the times tested
constexpr float margin = 0.5f;         // metres kept from a barrier
constexpr float wait_gap = 1;          // metres short of a barrier's stretch it waits at
constexpr float slack = 1;             // seconds added to the time it takes to drive through
constexpr float pass_acceleration = 3; // m/s^2 it counts on from standing
constexpr float hard_braking = 8;      // m/s^2 it can stop with at need
constexpr float overrun = 0.5f;        // metres it may overrun its waiting place
constexpr float commit_speed = 2;      // m/s: slower than this it never drives on into a barrier's way
constexpr float probe_height = 0.8f;   // metres above the vehicle's origin

float flat_distance(const engine::vec3& a, const engine::vec3& b) { return std::hypot(a.x - b.x, a.z - b.z); }

} // namespace

void barrier_watch::find_barriers() {
    barriers_.clear();
    for (sliding_barrier* b : engine::the_world().find_objects_of_type<sliding_barrier>()) barriers_.emplace_back(*b);
}

float barrier_watch::speed_limit(const situation& s) {
    float limit = std::numeric_limits<float>::infinity();
    if (barriers_.empty() || s.progress >= s.route.size()) return limit;
    ahead_.clear();
    const auto at = [&](std::size_t i) {
        return engine::vec3{s.route[i].at.x, s.here.y + probe_height, s.route[i].at.z};
    };
    float d = flat_distance(at(s.progress), s.here);
    for (std::size_t i = s.progress; i < s.route.size() && d < look; ++i) {
        if (i > s.progress) d += flat_distance(at(i - 1), at(i));
        ahead_.emplace_back(d, at(i));
    }
    const float reach = s.clearance + margin;
    for (const auto& h : barriers_) {
        const sliding_barrier* b = h.get();
        const auto* c =
            b != nullptr && b->active_and_enabled() ? b->object().get_component<engine::collider>() : nullptr;
        if (c == nullptr) continue;
        const auto touches = [&](const engine::vec3& p, const engine::vec3& shift) {
            return flat_distance(c->closest_point(p - shift) + shift, p) < reach;
        };
        // The stretch of route the barrier sweeps over anywhere along its travel.
        float s_in = -1, s_out = -1;
        for (const auto& [dist, p] : ahead_)
            for (int k = 0; k <= sweep_samples; ++k) {
                const float f = static_cast<float>(k) / sweep_samples;
                if (touches(p, b->travel * (f - b->fraction_now()))) {
                    if (s_in < 0) s_in = dist;
                    s_out = dist;
                    break;
                }
            }
        if (s_out < 0) continue;
        // Whether it stands on that stretch at any time until the vehicle is through (at its speed or, from
        // standing, at the acceleration it gathers).
        const float through = s_out + s.length;
        const float v = std::max(std::fabs(s.speed), 0.1f);
        const float t_out = std::min(through / v, std::sqrt(2 * through / pass_acceleration)) + slack;
        bool conflict = false;
        for (float t = 0; t <= t_out && !conflict; t += time_step) {
            const engine::vec3 shift = b->offset_after(t);
            for (const auto& [dist, p] : ahead_)
                if (dist >= s_in && dist <= s_out && touches(p, shift)) {
                    conflict = true;
                    break;
                }
        }
        if (!conflict) continue;
        const float stop_at = s_in - s.length * 0.5f - wait_gap;
        if (std::fabs(s.speed) > commit_speed && stop_at + overrun < s.speed * s.speed / (2 * hard_braking)) continue;
        limit = std::min(limit, std::sqrt(2 * s.braking * std::max(0.0f, stop_at)));
    }
    return limit;
}

} // namespace players
