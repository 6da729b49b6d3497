/*
 * Turns the listed shakes into noise offsets added to the component's transform. AddShake resets a
 * shake's timers and noise positions; on_after_frame then plays each entry and drops it once it
 * has ended. Playing a shake is what advances it: the noise getters move the timer and the
 * sampling position as they compute the offset, so a second call in one frame uses up time twice.
 */
#include "framework/characters/camera/camera_shake.h"

#include "engine/app/random.h"
#include "engine/core/world.h"
#include "engine/math/noise.h"
#include "framework/core/utility/hash_combine.h"

namespace TarvikFPSRuntime {

namespace {
constexpr float NoiseSpread = 32; // sampling positions start anywhere in 0..32

engine::vec3 RandomOffset() {
    const float x = engine::random::range(0.0f, NoiseSpread);
    const float y = engine::random::range(0.0f, NoiseSpread);
    const float z = engine::random::range(0.0f, NoiseSpread);
    return {x, y, z};
}
} // namespace

std::size_t CameraShake::ShakeProperty::GetHashCode() const {
    return CombineHashes(amplitude, frequency, duration, blendOverLifetime);
}

void CameraShake::Shake::Initialize() {
    positionTimeRemaining = positionSettings.duration;
    rotationTimeRemaining = rotationSettings.duration;
    positionNoiseOffset = RandomOffset();
    rotationNoiseOffset = RandomOffset();
}

engine::vec3 CameraShake::Shake::Noise(const ShakeProperty& s, engine::vec3& offset, float& remaining) {
    const float dt = engine::time().delta;
    remaining -= dt;
    offset += engine::vec3{1, 1, 1} * (dt * s.frequency);
    if (!(s.duration > 0)) return {};
    // Life runs towards 1 over the duration: with 0.5 s set and 0.4 s left it is 0.2. The last
    // frame can pass 1, as -0.01 s left gives 1.02.
    const float life = 1 - remaining / s.duration;
    const float blend = s.blendOverLifetime ? s.blendOverLifetime->evaluate(life) : 1.0f;
    const engine::vec3 raw{engine::perlin_noise(offset.x, 0), engine::perlin_noise(offset.y, 1),
                           engine::perlin_noise(offset.z, 2)};
    // Taking off 0.5 lets the offset go either way: at amplitude 2 and blend 1, a sample of 0.75
    // gives 0.5 and one of 0.25 gives -0.5.
    return (raw - engine::vec3{0.5f, 0.5f, 0.5f}) * (s.amplitude * blend);
}

engine::vec3 CameraShake::Shake::GetPositionNoise() {
    positionNoise = Noise(positionSettings, positionNoiseOffset, positionTimeRemaining);
    return positionNoise;
}

engine::vec3 CameraShake::Shake::GetRotationNoise() {
    rotationNoise = Noise(rotationSettings, rotationNoiseOffset, rotationTimeRemaining);
    return rotationNoise;
}

bool CameraShake::Shake::IsAlive() const {
    switch (target) {
    case Target::Position:
        return positionTimeRemaining > 0;
    case Target::Rotation:
        return rotationTimeRemaining > 0;
    // Both ends with its shorter channel: durations of 0.2 s and 1 s drop the shake after 0.2 s.
    case Target::Both:
        return positionTimeRemaining > 0 && rotationTimeRemaining > 0;
    case Target::None:
        break;
    }
    return false;
}

void CameraShake::AddShake(const std::shared_ptr<Shake>& shake) {
    if (!shake) return;
    shake->Initialize();
    shakes.push_back(shake);
}

void CameraShake::on_after_frame() {
    // Walks from the back so that an erase shifts only entries already played.
    for (std::size_t i = shakes.size(); i-- > 0;) {
        Shake& shake = *shakes[i];
        PlayShake(shake);
        if (!shake.IsAlive()) shakes.erase(shakes.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

void CameraShake::PlayShake(Shake& shake) {
    engine::transform& t = transform();
    engine::vec3 position = t.local_position();
    engine::vec3 angles = t.local_euler_angles();
    const Shake::Target target = shake.GetTarget();
    if (target == Shake::Target::Both || target == Shake::Target::Position) position += shake.GetPositionNoise();
    if (target == Shake::Target::Both || target == Shake::Target::Rotation) angles += shake.GetRotationNoise();
    t.set_local_position(position);
    t.set_local_euler_angles(angles);
}

} // namespace TarvikFPSRuntime
