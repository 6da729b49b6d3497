#pragma once
// Transform, layer, animator and identifier helpers shared by the framework. Layer masks are 32-bit: bit n is
// layer n; a layer number is taken modulo 32 (& 31) when it names a bit, so -1 names bit 31.
#include <cstdint>
#include <span>
#include <string>

#include "engine/anim/animator.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "framework/core/values/animator_state.h"

namespace TarvikFPSRuntime {

class TarvikExtension {
public:
    enum class Axis : std::int32_t { X = 0, Y = 1, Z = 2 };

    TarvikExtension() = delete;

    // One smoothing step (factor: frame time x smooth) of referenes' rotation toward looking at target.
    static void LookAt(engine::transform& referenes, const engine::transform& target, float smooth);
    // Sets one local Euler angle (degrees), keeping the other two.
    static void FreezeRotation(engine::transform& referenes, Axis axis, float value);
    // Sets one component of the local position.
    static void FreezePosition(engine::transform& referenes, Axis axis, float value);
    // The kinematic flag of every active rigid body of the transform and its children (depth first, its own first),
    // except the first found.
    static void SetKinematic(engine::transform& transform, bool value);
    static void SetLayerRecursively(engine::scene_object& target, int layer);
    // Cross-fades to the state's name hash over its fixedTime seconds on its layer.
    static void CrossFadeInFixedTime(engine::animator& animator, const AnimatorState& animatorState);
    static std::int32_t ExcludeLayer(std::int32_t mask, int layerToRemove);
    static bool HasLayer(std::int32_t mask, int layer);
    // The layer of each object given (not of their children); destroyed objects are skipped.
    static void SetLayer(std::span<const engine::handle<engine::scene_object>> gameObjects, int layer);
    // The first `length` characters of fresh random identifiers (8-4-4-4-12 hex) without their dashes: 7 gives 7
    // hex digits, 32 gives 28, 36 gives 32. A length of 0 or less gives "".
    static std::string GenerateID(int length);
    // Names from the hierarchy's root down to current, joined by "/".
    static std::string GetPath(const engine::transform& current);

private:
    static std::uint32_t LayerBit(int layer) { return std::uint32_t{1} << (static_cast<std::uint32_t>(layer) & 31u); }
};

} // namespace TarvikFPSRuntime
