/*
 * Varies a pooled decal's look and sound at each activation, computing from the stored original
 * values rather than the current transform, so repeated use does not build up; a callback set at
 * creation undoes the change after the push back to the pool.
 */
#include "framework/weapons/decals/decal_object.h"

#include "engine/app/random.h"
#include "engine/audio/audio_source.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"

namespace TarvikFPSRuntime {

void DecalObject::on_create() {
    PoolObject::on_create();
    audioSource = object().get_component<engine::audio_source>();
    AddOnAfterPushCallback([this] { ResetTransform(); });
}

void DecalObject::on_activate() {
    PoolObject::on_activate();
    if (randomizeRotation) ApplyRandomRotation();
    if (randomizeScale) ApplyRandomScale();
    PlayRandomSound();
}

engine::vec3 DecalObject::GetRandomScale() const {
    // With originalScale 1 and the default range of 0.5 to 1, the result lies between 1.5 and 2 on
    // each axis, so the decal only grows.
    const float added = engine::random::range(minRandomScale, maxRandomScale);
    return originalScale + engine::vec3{added, added, added};
}

engine::vec3 DecalObject::GetRandomRotation() const {
    // The two axes not chosen keep their original angles.
    engine::vec3 angles = originalRotation;
    const float angle = engine::random::range(minRandomRotation, maxRandomRotation);
    switch (rotationAxis) {
    case RotationAxis::X:
        angles.x = angle;
        break;
    case RotationAxis::Y:
        angles.y = angle;
        break;
    case RotationAxis::Z:
        angles.z = angle;
        break;
    }
    return angles;
}

void DecalObject::ApplyRandomScale() { transform().set_local_scale(GetRandomScale()); }
void DecalObject::ApplyRandomRotation() { transform().set_euler_angles(GetRandomRotation()); }

void DecalObject::PlayRandomSound() {
    if (sounds.empty()) return;
    const auto& clip = sounds[static_cast<std::size_t>(engine::random::range(0, static_cast<int>(sounds.size())))];
    // A list entry may be null; that pick is silent.
    if (!clip) return;
    if (engine::audio_source* source = audioSource.get()) source->play_one_shot(clip);
}

void DecalObject::ResetTransform() {
    transform().set_euler_angles(originalRotation);
    transform().set_local_scale(originalScale);
}

} // namespace TarvikFPSRuntime
