#pragma once
// A pooled spent shell: thrown with an impulse and a spin, it sounds when it lands hard enough (the squared
// relative speed at least relativeVelocity) and goes back to its pool after the pool delay.
#include <memory>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/handle.h"
#include "engine/physics/rigid_body.h"
#include "framework/core/pooling/pool_object.h"

namespace TarvikFPSRuntime {

class BulletShell : public engine::component_of<BulletShell, PoolObject> {
public:
    void on_create() override;
    void on_collision_enter(const engine::collision& contact) override;
    virtual void Throw(engine::vec3 direction, float force);

    const std::shared_ptr<engine::audio_clip>& GetSound() const { return sound; }
    void SetSound(std::shared_ptr<engine::audio_clip> value) { sound = std::move(value); }
    float GetRelativeVelocity() const { return relativeVelocity; }
    void SetRelativeVelocity(float value) { relativeVelocity = value; }

    std::shared_ptr<engine::audio_clip> sound;
    float relativeVelocity = 2; // threshold on the squared impact speed, (m/s)^2

private:
    engine::handle<engine::audio_source> audioSource;
    engine::handle<engine::rigid_body> rigidbody;
};

} // namespace TarvikFPSRuntime
