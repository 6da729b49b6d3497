/*
 * Small operations on engine objects: turning and pinning transforms, applying layers and physics
 * flags over a hierarchy, editing layer masks, and making identifiers and hierarchy paths. Most
 * act directly on the object passed in and keep nothing. The one lasting state is the identifier
 * generator, which is created on first use and seeded again when the run's statics reset.
 */
#include "framework/core/utility/tarvik_extension.h"

#include <algorithm>
#include <vector>

#include "engine/app/random_generator.h"
#include "engine/app/statics.h"
#include "engine/core/world.h"
#include "engine/math/quat.h"
#include "engine/physics/rigid_body.h"

namespace TarvikFPSRuntime {

namespace {

// Identifiers have a source of their own: drawn from the game's seeded generator, every item or pooled template made
// would shift the gameplay draws that follow it. A fixed seed, started again with the run's statics, so that the
// same run makes the same identifiers.
constexpr std::uint64_t identifier_seed = 0x7a41d5eedULL;

// The reset is registered once, on the first call. It seeds the existing generator again rather
// than replacing it, so the returned reference stays valid.
engine::random_generator& IdentifierSource() {
    static engine::random_generator source(identifier_seed);
    static const bool registered =
        (engine::statics::register_reset([] { IdentifierSource().set_seed(identifier_seed); }), true);
    (void)registered;
    return source;
}

} // namespace

void TarvikExtension::LookAt(engine::transform& referenes, const engine::transform& target, float smooth) {
    const engine::quat look = engine::quat::look_rotation(target.position() - referenes.position());
    // Each call covers a share of the angle still left, so the turn slows as it nears the target
    // and needs a call every frame. With smooth 5 and a frame of 0.02 seconds the share is 0.1.
    referenes.set_rotation(engine::quat::slerp(referenes.rotation(), look, engine::time().delta * smooth));
}

void TarvikExtension::FreezeRotation(engine::transform& referenes, Axis axis, float value) {
    engine::vec3 euler = referenes.local_euler_angles();
    // The Axis values serve directly as component indexes, so X, Y and Z must stay 0, 1 and 2;
    // FreezePosition relies on this too.
    euler[static_cast<std::size_t>(axis)] = value;
    referenes.set_local_euler_angles(euler);
}

void TarvikExtension::FreezePosition(engine::transform& referenes, Axis axis, float value) {
    engine::vec3 position = referenes.local_position();
    position[static_cast<std::size_t>(axis)] = value;
    referenes.set_local_position(position);
}

void TarvikExtension::SetKinematic(engine::transform& transform, bool value) {
    const std::vector<engine::rigid_body*> bodies =
        transform.object().get_components_in_children<engine::rigid_body>(false);
    // Starting at 1 leaves out the transform's own body when it has an active one. Lists of zero
    // or one body change nothing.
    for (std::size_t i = 1; i < bodies.size(); ++i) bodies[i]->set_kinematic(value);
}

void TarvikExtension::SetLayerRecursively(engine::scene_object& target, int layer) {
    target.set_layer(layer);
    for (std::size_t i = 0; i < target.child_count(); ++i)
        if (engine::scene_object* child = target.child(i)) SetLayerRecursively(*child, layer);
}

void TarvikExtension::CrossFadeInFixedTime(engine::animator& animator, const AnimatorState& animatorState) {
    animator.cross_fade_in_fixed_time(animatorState.GetNameHash(), animatorState.GetFixedTime(),
                                      animatorState.GetLayer());
}

std::int32_t TarvikExtension::ExcludeLayer(std::int32_t mask, int layerToRemove) {
    // Work is done unsigned so that layer 31, the sign bit, behaves like the others. Mask 13
    // (layers 0, 2 and 3) without layer 2 becomes 9.
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(mask) & ~LayerBit(layerToRemove));
}

bool TarvikExtension::HasLayer(std::int32_t mask, int layer) {
    return (static_cast<std::uint32_t>(mask) & LayerBit(layer)) != 0;
}

void TarvikExtension::SetLayer(std::span<const engine::handle<engine::scene_object>> gameObjects, int layer) {
    for (const auto& object : gameObjects)
        if (engine::scene_object* o = object.get()) o->set_layer(layer);
}

std::string TarvikExtension::GenerateID(int length) {
    if (length <= 0) return {};
    std::string text;
    const auto wanted = static_cast<std::size_t>(length);
    while (text.size() < wanted) text += IdentifierSource().identifier();
    // The cut comes before the dashes are removed, and that order fixes the final length: 10 keeps
    // eight digits, a dash and one digit, so nine characters return. Swapping the steps would
    // change the identifiers' lengths.
    text.resize(wanted);
    std::erase(text, '-');
    return text;
}

std::string TarvikExtension::GetPath(const engine::transform& current) {
    std::vector<const engine::transform*> chain;
    // The walk up collects names from current to root, so the list is read backwards below to put
    // the root first.
    for (const engine::transform* t = &current; t != nullptr; t = t->parent()) chain.push_back(t);
    std::string path;
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        if (!path.empty()) path += '/';
        path += (*it)->object().name();
    }
    return path;
}

} // namespace TarvikFPSRuntime
