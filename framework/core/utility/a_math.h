#pragma once
// Angle, range, rounding, percentage, centre, nearest-point, clip-plane and random helpers shared by the framework.
// Angles are in degrees. Collections of transforms are lists of handles; destroyed ones are skipped.
#include <cstdint>
#include <span>

#include "engine/core/handle.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/math/colour.h"
#include "engine/math/quat.h"
#include "engine/math/vec3.h"
#include "engine/physics/ray_hit.h"
#include "framework/core/utility/clip_plane_points.h"
#include "framework/core/values/ranged_float.h"

namespace engine {
class camera;
}

namespace TarvikFPSRuntime {

class AMath {
public:
    // RandomValue gives up after this many draws (see there).
    static constexpr int RandomValueMaxDraws = 1000;

    AMath() = delete;

    // x, y and z divided by w (w set to 1); the angle about x (2 atan x) clamped to min..max; not normalised.
    // A w of 0 (a half turn) cannot be divided by: q comes back unchanged.
    static engine::quat ClampRotation(engine::quat q, float min, float max);
    // Each component once: above 180 it loses 360, else below -180 it gains 360.
    static engine::vec3 NormalizeAngle(engine::vec3 eulerAngle);
    // otherVector - vector.
    static engine::vec3 Difference(engine::vec3 vector, engine::vec3 otherVector);
    // Switches every direct child on or off; the object itself is untouched.
    static void SetActiveChildren(engine::scene_object& gameObject, bool value);
    // The angle brought into -360..360 by whole turns (below -360 it gains 360, above 360 it loses 360), then
    // clamped to min..max. Not-a-number and infinite angles are clamped as they are.
    static float ClampAngle(float angle, float min, float max);
    // The near clip plane's corners placed at pos, widened by the factor (1 + clipPlaneMargin).
    static ClipPlanePoints NearClipPlanePoints(const engine::camera& camera, engine::vec3 pos, float clipPlaneMargin);
    // Mean of the points; zero for none.
    static engine::vec3 CenterOfVectors(std::span<const engine::vec3> vectors);
    static engine::vec3 CenterOfVectors(std::span<const engine::handle<engine::transform>> vectors);
    // Mean of x and of z, y = 0; zero for none.
    static engine::vec3 HorizontalCenterOfVectors(std::span<const engine::vec3> vectors);
    static engine::vec3 HorizontalCenterOfVectors(std::span<const engine::handle<engine::transform>> vectors);
    // The point nearest to center (the first of equal distances); zero for none.
    static engine::vec3 GetNearestVector(engine::vec3 center, std::span<const engine::vec3> vectors);
    // The transform nearest to center (the first of equal distances); null for none.
    static engine::transform* GetNearestTransform(engine::vec3 center,
                                                  std::span<const engine::handle<engine::transform>> transforms);
    // Rays from `from` toward each corner (lower left, lower right, upper left, upper right), each up to distance
    // against the layer mask, triggers ignored; true with the hit of the first ray that hits. color has no effect.
    static bool CullingRayCast(engine::vec3 from, const ClipPlanePoints& _to, engine::ray_hit& hitInfo, float distance,
                               std::int32_t cullingLayer, engine::colour color);
    static engine::vec3 RandomPositionInCircle(engine::vec3 center, float radius);
    static engine::vec3 RandomPositionInRectangle(engine::vec3 center, float length, float weight);
    // A random point of the ball of radius maxDistance around center, moved to the nearest navigation-mesh point
    // within maxDistance; center when there is none.
    static engine::vec3 GetRandomDestination(engine::vec3 center, float maxDistance);
    // Draws from min..max until the result lies at least tollerance away from value; a tolerance of 0 or less gives
    // value. After RandomValueMaxDraws draws without such a result, the last draw is returned.
    static float RandomValue(float value, float min, float max, float tollerance);
    // min when min == max. Otherwise logs "Min: {min}, Max: {max}" and draws from min..max - 1 at least three times
    // and until a draw differs from value; after RandomValueMaxDraws draws the last one is returned even if it
    // equals value (the range held nothing else).
    static int RandomValue(int value, int min, int max);
    // |a - b| < tolerance.
    static bool Approximately(float a, float b, float tolerance);
    // value clamped to range.min..range.max; the limits play no part.
    static float Clamp(float value, const RangedFloat& range);
    // 100 / maxValue x value.
    static float GetPersent(float value, float maxValue);
    // value / maxValue x 100, exact, rounded to a whole number with halves to the even one; 0 when maxValue is 0.
    static int GetPersent(int value, int maxValue);
    // min when value >= max, else value.
    static float Loop(float value, float min, float max);
    // value rounded to a multiple of 1 / part, halves to the even one.
    static float AllocatePart(float value, float part);
    // min <= value <= max.
    static bool InRange(float value, float min, float max);
    static bool InRange(int value, int min, int max);
    // x is a whole multiple of n; n = 0 gives true only for x = 0.
    static bool IsDivisble(int x, int n);
    static int GetSettedBitCount(std::int64_t value);
};

} // namespace TarvikFPSRuntime
