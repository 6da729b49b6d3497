/*
 * Turns a drop template into a live thrown object: copies it into the current world, then pushes
 * and sounds the copy if it has the components for that. The template's handle is read afresh at
 * each use, so the throw and the hash both follow what it gives at that moment.
 */
#include "framework/core/values/drop_object.h"

#include <functional>

#include "engine/audio/audio_source.h"
#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/math/quat.h"
#include "engine/physics/rigid_body.h"

namespace TarvikFPSRuntime {

const DropObject DropObject::none{};

DropObject::DropObject(engine::scene_object* dropObject_) : dropObject(dropObject_) {}

DropObject::DropObject(engine::scene_object* dropObject_, float force_,
                       std::shared_ptr<engine::audio_clip> soundEffect_, float distance_, engine::vec3 rotation_)
    : dropObject(dropObject_), force(force_), soundEffect(std::move(soundEffect_)), distance(distance_),
      rotation(rotation_) {}

engine::scene_object* DropObject::InstantiateAndThrow(engine::vec3 origin, engine::vec3 direction) const {
    const engine::scene_object* original = dropObject.get();
    if (original == nullptr) return nullptr;
    // The direction is used as given, so its length scales the distance, the impulse and the
    // torque alike. Origin (0, 1, 0), direction (0, 0, 1) and distance 2 give (0, 1, 2).
    engine::scene_object& made =
        engine::world::current().instantiate(*original, origin + direction * distance, engine::quat::euler(rotation));
    if (auto* body = made.get_component<engine::rigid_body>()) {
        body->add_force(direction * force, engine::force_mode::impulse);
        body->add_torque(direction * force, engine::force_mode::impulse);
    }
    if (auto* source = made.get_component<engine::audio_source>(); source != nullptr && soundEffect)
        source->play_one_shot(soundEffect);
    return &made;
}

// The hash changes when the template is replaced or destroyed, so an object serving as a hashed
// key must keep its template.
std::size_t DropObject::GetHashCode() const { return std::hash<const engine::scene_object*>{}(dropObject.get()); }

} // namespace TarvikFPSRuntime
