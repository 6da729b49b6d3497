#pragma once
// How an item becomes a thrown object in the world: a template, a throw force, a sound, a distance in front of the
// thrower and a rotation. A drop object is empty when it has no template (it equals `none`).
//
// Equality compares the templates only (the same template object, or both none), and so does the hash, so that
// two drop objects that are equal always hash alike. A template destroyed since reads as none.
#include <cstddef>
#include <memory>

#include "engine/audio/audio_clip.h"
#include "engine/core/handle.h"
#include "engine/core/scene_object.h"
#include "engine/math/vec3.h"

namespace TarvikFPSRuntime {

class DropObject {
public:
    static constexpr float DefaultForce = 25;   // impulse, N s
    static constexpr float DefaultDistance = 2; // metres in front of the thrower

    static const DropObject none;

    DropObject() = default;
    explicit DropObject(engine::scene_object* dropObject_);
    DropObject(engine::scene_object* dropObject_, float force_, std::shared_ptr<engine::audio_clip> soundEffect_,
               float distance_, engine::vec3 rotation_);

    // Makes the template's object at origin + direction x distance, turned by the Euler angles of rotation; a rigid
    // body on it gets direction x force as an instant impulse and as an instant torque; an audio source on it plays
    // the sound once. The object made, or null when none was (no template).
    engine::scene_object* InstantiateAndThrow(engine::vec3 origin, engine::vec3 direction) const;

    bool IsEmpty() const { return Equals(none); }

    engine::scene_object* GetDropObject() const { return dropObject.get(); }
    void SetDropObject(engine::scene_object* value) { dropObject = value; }
    float GetForce() const { return force; }
    void SetForce(float value) { force = value; }
    const std::shared_ptr<engine::audio_clip>& GetSoundEffect() const { return soundEffect; }
    void SetSoundEffect(std::shared_ptr<engine::audio_clip> value) { soundEffect = std::move(value); }
    float GetDistance() const { return distance; }
    void SetDistance(float value) { distance = value; }
    engine::vec3 GetRotation() const { return rotation; }
    void SetRotation(engine::vec3 value) { rotation = value; }

    bool Equals(const DropObject& other) const { return dropObject.get() == other.dropObject.get(); }
    friend bool operator==(const DropObject& a, const DropObject& b) { return a.Equals(b); }
    std::size_t GetHashCode() const;

private:
    engine::handle<engine::scene_object> dropObject;
    float force = DefaultForce;
    std::shared_ptr<engine::audio_clip> soundEffect;
    float distance = DefaultDistance;
    engine::vec3 rotation; // Euler angles, degrees
};

} // namespace TarvikFPSRuntime

template <>
struct std::hash<TarvikFPSRuntime::DropObject> {
    std::size_t operator()(const TarvikFPSRuntime::DropObject& d) const { return d.GetHashCode(); }
};
