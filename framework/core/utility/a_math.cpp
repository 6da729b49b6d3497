/*
 * Stateless maths behind camera, aiming, placement and interface code: a result depends only on
 * the arguments, except where the engine's shared random generator, physics scene or navigation
 * mesh is asked. Centres of points and of transforms run through one averaging template, which is
 * handed a small reader for each kind of list, so both skip and count alike. Empty input and zero
 * divisors are mostly caught before the arithmetic. Loops that redraw random values share one cap,
 * so an impossible request still ends.
 */
#include "framework/core/utility/a_math.h"

#include <bit>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>

#include "engine/app/log.h"
#include "engine/app/random.h"
#include "engine/math/scalar.h"
#include "engine/nav/nav_mesh.h"
#include "engine/physics/physics_queries.h"
#include "engine/render/camera.h"

namespace TarvikFPSRuntime {

using engine::vec3;

engine::quat AMath::ClampRotation(engine::quat q, float min, float max) {
    if (q.w == 0.0f) return q;
    // Dividing by w turns x into the tangent of half the angle about x. A 60 degree pitch has x =
    // 0.5 and w = 0.866, so x becomes 0.577, whose arctangent doubled is 60 again. With max = 45
    // it is written back as tan(22.5) = 0.414.
    q.x /= q.w;
    q.y /= q.w;
    q.z /= q.w;
    q.w = 1.0f;
    float angleX = 2.0f * engine::mathf::rad2deg * std::atan(q.x);
    angleX = engine::mathf::clamp(angleX, min, max);
    q.x = std::tan(0.5f * engine::mathf::deg2rad * angleX);
    return q;
}

// 270 becomes -90, while exactly 180 and -180 stay as they are. Only one turn is moved, so 725
// comes back as 365.
vec3 AMath::NormalizeAngle(vec3 eulerAngle) {
    for (std::size_t i = 0; i < 3; ++i) {
        float& a = eulerAngle[i];
        if (a > 180.0f)
            a -= 360.0f;
        else if (a < -180.0f)
            a += 360.0f;
    }
    return eulerAngle;
}

vec3 AMath::Difference(vec3 vector, vec3 otherVector) { return otherVector - vector; }

void AMath::SetActiveChildren(engine::scene_object& gameObject, bool value) {
    for (std::size_t i = 0; i < gameObject.child_count(); ++i)
        if (engine::scene_object* child = gameObject.child(i)) child->set_active(value);
}

float AMath::ClampAngle(float angle, float min, float max) {
    // Whole turns taken off at once: the same result as one turn at a time (each step is exact in float), without
    // the endless loop for huge angles.
    if (std::isfinite(angle)) {
        // fmod keeps the sign of the angle and gives 0 for whole turns, where stepping would have
        // stopped at 360. The correction restores that: 725 gives 5, but 720 gives 360.
        if (angle > 360.0f) {
            angle = std::fmod(angle, 360.0f);
            if (angle <= 0.0f) angle += 360.0f;
        } else if (angle < -360.0f) {
            // Mirror case: -725 gives -5, and -720 gives a zero that is moved to -360.
            angle = std::fmod(angle, 360.0f);
            if (angle >= 0.0f) angle -= 360.0f;
        }
    }
    return engine::mathf::clamp(angle, min, max);
}

ClipPlanePoints AMath::NearClipPlanePoints(const engine::camera& camera, vec3 pos, float clipPlaneMargin) {
    const float z = camera.near_clip();
    // h and w are half the plane's height and width. With a near distance of 0.3, a 60 degree
    // field of view and an aspect of 16:9, h is 0.173 and w 0.308; a margin of 0.5 widens them to
    // 0.26 and 0.462. The margin leaves the distance z alone.
    const float h = z * std::tan(0.5f * camera.field_of_view() * engine::mathf::deg2rad);
    const float w = h * camera.aspect();
    const float x = w * (1.0f + clipPlaneMargin);
    const float y = h * (1.0f + clipPlaneMargin);
    const engine::transform& t = camera.transform();
    const vec3 right = t.right();
    const vec3 up = t.up();
    const vec3 forward = t.forward();
    ClipPlanePoints points;
    points.LowerLeft = pos - x * right - y * up + z * forward;
    points.UpperLeft = pos - x * right + y * up + z * forward;
    points.UpperRight = pos + x * right + y * up + z * forward;
    points.LowerRight = pos + x * right - y * up + z * forward;
    return points;
}

namespace {
// position(i, p) fills p and returns true, or returns false to leave entry i out. Only accepted
// entries are counted, so a destroyed transform does not pull the mean toward zero: x values 2 and
// 6 beside one destroyed handle give 4.
template <class Position>
vec3 Mean(std::size_t count, Position position, bool horizontal) {
    vec3 sum;
    std::size_t n = 0;
    for (std::size_t i = 0; i < count; ++i) {
        vec3 p;
        if (!position(i, p)) continue;
        sum += p;
        ++n;
    }
    // Reached with an empty list and also when each entry was skipped; dividing by n would then
    // give not-a-number.
    if (n == 0) return vec3::zero();
    vec3 mean = sum / static_cast<float>(n);
    if (horizontal) mean.y = 0.0f;
    return mean;
}

// The reader holds a view, not a copy, so the caller's list must live as long as the reader. Mean
// uses it up before returning.
auto PointsOf(std::span<const vec3> vectors) {
    return [vectors](std::size_t i, vec3& p) {
        p = vectors[i];
        return true;
    };
}

auto PositionsOf(std::span<const engine::handle<engine::transform>> transforms) {
    return [transforms](std::size_t i, vec3& p) {
        const engine::transform* t = transforms[i].get();
        if (t == nullptr) return false;
        p = t->position();
        return true;
    };
}
} // namespace

vec3 AMath::CenterOfVectors(std::span<const vec3> vectors) { return Mean(vectors.size(), PointsOf(vectors), false); }

vec3 AMath::CenterOfVectors(std::span<const engine::handle<engine::transform>> vectors) {
    return Mean(vectors.size(), PositionsOf(vectors), false);
}

vec3 AMath::HorizontalCenterOfVectors(std::span<const vec3> vectors) {
    return Mean(vectors.size(), PointsOf(vectors), true);
}

vec3 AMath::HorizontalCenterOfVectors(std::span<const engine::handle<engine::transform>> vectors) {
    return Mean(vectors.size(), PositionsOf(vectors), true);
}

vec3 AMath::GetNearestVector(vec3 center, std::span<const vec3> vectors) {
    if (vectors.empty()) return vec3::zero();
    vec3 nearest = vectors.front();
    // Squared lengths order the points just as distances do, without a square root. The strict
    // comparison below keeps the earlier of two equal points.
    float best = (nearest - center).sqr_length();
    for (const vec3& v : vectors.subspan(1)) {
        const float d = (v - center).sqr_length();
        if (d < best) {
            best = d;
            nearest = v;
        }
    }
    return nearest;
}

engine::transform* AMath::GetNearestTransform(vec3 center,
                                              std::span<const engine::handle<engine::transform>> transforms) {
    engine::transform* nearest = nullptr;
    float best = 0.0f;
    for (const auto& h : transforms) {
        engine::transform* t = h.get();
        if (t == nullptr) continue;
        const float d = (t->position() - center).sqr_length();
        // A null nearest marks that nothing has been measured yet, so the starting 0 in best is
        // never taken for a real distance.
        if (nearest == nullptr || d < best) {
            best = d;
            nearest = t;
        }
    }
    return nearest;
}

bool AMath::CullingRayCast(vec3 from, const ClipPlanePoints& _to, engine::ray_hit& hitInfo, float distance,
                           std::int32_t cullingLayer, engine::colour color) {
    (void)color;
    // The order of the corners decides which hit is reported: the search stops at the first ray
    // that hits, which need not be the closest obstacle of the four.
    for (const vec3& corner : {_to.LowerLeft, _to.LowerRight, _to.UpperLeft, _to.UpperRight})
        if (engine::physics::ray_cast(from, corner - from, hitInfo, distance,
                                      {.layer_mask = cullingLayer, .triggers = engine::trigger_interaction::ignore}))
            return true;
    return false;
}

// The disc lies flat: its second axis becomes world z, and the height of center is kept.
vec3 AMath::RandomPositionInCircle(vec3 center, float radius) {
    const engine::vec2 u = engine::random::inside_unit_circle();
    return center + vec3{u.x * radius, 0.0f, u.y * radius};
}

// weight is the extent along x and length the extent along z, both centred. A center.x of 10 with
// a weight of 4 draws x from 8 to 12.
vec3 AMath::RandomPositionInRectangle(vec3 center, float length, float weight) {
    const float x = engine::random::range(center.x - weight / 2.0f, center.x + weight / 2.0f);
    const float z = engine::random::range(center.z - length / 2.0f, center.z + length / 2.0f);
    return {x, center.y, z};
}

vec3 AMath::GetRandomDestination(vec3 center, float maxDistance) {
    // Both the random offset and the search reach up to maxDistance, so the result can lie up to
    // twice that from center: 20 for a maxDistance of 10.
    const vec3 point = center + engine::random::inside_unit_sphere() * maxDistance;
    const engine::nav_mesh_hit hit = engine::nav_mesh::sample_position(point, maxDistance, engine::nav_mesh::all_areas);
    return hit.hit ? hit.position : center;
}

float AMath::RandomValue(float value, float min, float max, float tollerance) {
    float result = value;
    // result starts equal to value, so a positive tolerance forces at least one draw. The cap
    // matters when the range cannot satisfy the tolerance, as with value 5, range 4 to 6 and
    // tolerance 2.
    for (int draws = 0; std::fabs(result - value) < tollerance && draws < RandomValueMaxDraws; ++draws)
        result = engine::random::range(min, max);
    return result;
}

int AMath::RandomValue(int value, int min, int max) {
    if (min == max) return min;
    engine::log::info("Min: " + std::to_string(min) + ", Max: " + std::to_string(max));
    int result = engine::random::range(min, max);
    // The draw above counts as the first, hence the start at 1; two more always follow, even if
    // the first already differs. Changing that number shifts later results of the shared
    // generator.
    for (int draws = 1; (draws < 3 || result == value) && draws < RandomValueMaxDraws; ++draws)
        result = engine::random::range(min, max);
    return result;
}

bool AMath::Approximately(float a, float b, float tolerance) { return std::fabs(a - b) < tolerance; }

float AMath::Clamp(float value, const RangedFloat& range) {
    return engine::mathf::clamp(value, range.GetMin(), range.GetMax());
}

float AMath::GetPersent(float value, float maxValue) { return 100.0f / maxValue * value; }

int AMath::GetPersent(int value, int maxValue) {
    if (maxValue == 0) return 0;
    // value * 100 / maxValue exactly: quotient and remainder in 64 bits, then halves to the even neighbour.
    std::int64_t numerator = static_cast<std::int64_t>(value) * 100;
    std::int64_t denominator = maxValue;
    if (denominator < 0) {
        numerator = -numerator;
        denominator = -denominator;
    }
    std::int64_t quotient = numerator / denominator;
    std::int64_t remainder = numerator % denominator; // same sign as numerator
    // Division cuts toward zero; this step makes it round down, so that one tie test serves both
    // signs. For -1 of 8, -100 / 8 gives -12 remainder -4, which becomes -13 remainder 4.
    if (remainder < 0) {
        quotient -= 1;
        remainder += denominator;
    }
    // Now numerator = quotient * denominator + remainder with 0 <= remainder < denominator.
    const std::int64_t twice = 2 * remainder;
    // Ties go to the even neighbour: 1 of 8 is 12.5 and stays 12, 3 of 8 is 37.5 and becomes 38,
    // and the -13 remainder 4 above becomes -12.
    if (twice > denominator || (twice == denominator && (quotient & 1) != 0)) quotient += 1;
    // A large value over a small maxValue can exceed int, so the result stops at the nearest limit
    // instead of wrapping.
    if (quotient > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
    if (quotient < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
    return static_cast<int>(quotient);
}

// The excess is dropped, not carried over: 7.5 in 0 to 5 gives 0. Values below min pass through.
float AMath::Loop(float value, float min, float max) { return value >= max ? min : value; }

// With part 4, a value of 1.3 becomes 5.2, rounds to 5 and returns 1.25.
float AMath::AllocatePart(float value, float part) { return engine::mathf::round_half_even(value * part) / part; }

bool AMath::InRange(float value, float min, float max) { return min <= value && value <= max; }

bool AMath::InRange(int value, int min, int max) { return min <= value && value <= max; }

bool AMath::IsDivisble(int x, int n) {
    // A remainder by zero is undefined for integers, so this case is answered first.
    if (n == 0) return x == 0;
    if (n == -1) return true; // x % -1 overflows for the smallest int
    return x % n == 0;
}

// popcount takes unsigned types only. The cast keeps the bits, so -1 counts 64.
int AMath::GetSettedBitCount(std::int64_t value) { return std::popcount(static_cast<std::uint64_t>(value)); }

} // namespace TarvikFPSRuntime
