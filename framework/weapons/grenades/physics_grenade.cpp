/*
 * Runs a grenade from fuse to pool and works out what its blast does to each collider found.
 * DelayedPush() drives the sequence: it waits, calls Explosion(), then waits for ExplosionLength()
 * before Push(). Explosion() picks a band per collider through BandIndex() and Band(), then
 * applies damage, push, shake and listeners in that order. Damage and listeners can destroy
 * objects, so handles are tested again between these steps.
 */
#include "framework/weapons/grenades/physics_grenade.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "engine/audio/audio_source.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigid_body.h"
#include "framework/characters/camera/camera_shake.h"
#include "framework/characters/health/health_component.h"
#include "framework/weapons/grenades/grenade_report.h"

namespace TarvikFPSRuntime {

engine::routine PhysicsGrenade::DelayedPush(float time) {
    co_await engine::wait_seconds{time};
    // Only the visible body is hidden; the grenade's own object must stay on, as switching it off
    // would end this routine before the second wait.
    if (engine::scene_object* body = grenadeObject.get()) body->set_active(false);
    Explosion();
    StopBody();
    co_await engine::wait_seconds{ExplosionLength()};
    // Switching the own object off ends this run at its next wait; the rest of this step still runs.
    object().set_active(false);
    // The body is shown again once the own object is off, ready for the next use of this pooled
    // grenade.
    if (engine::scene_object* body = grenadeObject.get()) body->set_active(true);
    Push();
}

float PhysicsGrenade::ExplosionLength() const {
    // Stays 0 when there is no effect, sound or clip. With an effect of 2 s, a sound of 3.5 s and
    // a clip of 1 s the result is 3.5.
    float length = 0;
    if (const engine::particle_system* effect = explosionEffect.get()) length = std::max(length, effect->duration());
    if (explosionSound) length = std::max(length, explosionSound->length());
    if (const engine::audio_source* source = audioSource.get(); source != nullptr && source->clip())
        length = std::max(length, source->clip()->length());
    return length;
}

int PhysicsGrenade::BandIndex(float distance) const {
    if (!explosionProperties || !explosionProperties->GetMappingValues()) return -1;
    const std::vector<ExplosionProperty>& bands = *explosionProperties->GetMappingValues();
    // List order decides where bands overlap or touch. With bands 0 to 2 and 2 to 5, a distance of
    // exactly 2 gives index 0, and 6 gives -1.
    for (std::size_t i = 0; i < bands.size(); ++i)
        if (bands[i].Contains(distance)) return static_cast<int>(i);
    return -1;
}

// Expects an index from BandIndex() on the same mapping, since it checks neither the mapping nor
// the upper end. The result refers into the mapping's list, so it must not outlive it.
const ExplosionProperty& PhysicsGrenade::Band(int index) const {
    return index >= 0 ? (*explosionProperties->GetMappingValues())[static_cast<std::size_t>(index)]
                      : ExplosionProperty::none;
}

ExplosionProperty PhysicsGrenade::GetProjectileExplosion(float distance) const { return Band(BandIndex(distance)); }

void PhysicsGrenade::Explosion() {
    const engine::vec3 blast = transform().position();
    const bool reported = GrenadeReport::Observed();
    if (reported) {
        char at[64];
        std::snprintf(at, sizeof at, " at %.2f %.2f %.2f", blast.x, blast.y, blast.z);
        GrenadeReport::Line("explode " + object().name() + at);
    }
    // Clearing first means that without a physics world nothing is hit, while the effect and sound
    // below still play.
    found.clear();
    if (engine::physics_world* physics = engine::physics_world::current())
        physics->overlap_sphere(blast, radius, found,
                                {.layer_mask = cullingLayer, .triggers = engine::trigger_interaction::ignore});
    // By index, and each collider asked whether it is still there: the damage of one may destroy others (their
    // memory stays until the frame's end), and a listener may even start another blast of this grenade.
    for (std::size_t i = 0; i < found.size(); ++i) {
        if (found[i]->destroyed()) continue;
        engine::transform* other = &found[i]->transform();
        const engine::handle<engine::transform> hit(other);
        // Measured to the transform, not to the nearest surface. With a radius of 1.25 a large
        // collider can be caught while its transform is 3 away; it then needs a band that holds 3,
        // or it takes 0 damage and no push strength.
        const float distance = engine::distance(blast, other->position());
        const int band = BandIndex(distance);
        const ExplosionProperty& property = Band(band);
        // Looked up for the report alone; SendDamage() does not use it. Being a handle, it can be
        // tested again after the damage.
        const engine::handle<HealthComponent> health =
            reported ? other->object().get_component<HealthComponent>() : nullptr;
        const bool wasAlive = health && health->IsAlive();
        SendDamage(other, property.damage);
        // The damage may have removed the object, and everything below uses it.
        if (!hit) continue;
        // A kill needs the health alive before and not alive after, so hitting an object that was
        // already dead is not reported as one.
        if (reported) ReportHit(*other, distance, band, property.damage, wasAlive && health && !health->IsAlive());
        SendImpulse(other, property.impulse, blast, radius, property.upwardsModifier);
        if (property.shake && other->object().compare_tag(PlayerTag))
            if (CameraShake* shake = Singleton<CameraShake>::Instance()) shake->AddShake(property.shake);
        // Tested again because the push and the shake ran in between.
        if (!hit) continue;
        OnAnyHitCallback.raise(other);
    }
    if (engine::particle_system* effect = explosionEffect.get()) {
        // The effect's object may be switched off, so it is switched on before playing.
        effect->object().set_active(true);
        effect->play();
    }
    if (engine::audio_source* source = audioSource.get(); source != nullptr && explosionSound)
        source->play_one_shot(explosionSound);
}

void PhysicsGrenade::ReportHit(const engine::transform& other, float distance, int band, int damage,
                               bool killed) const {
    // Large enough for the longest line: 42 characters for the largest float and 11 for each int
    // make 88 with the words.
    char numbers[96];
    std::snprintf(numbers, sizeof numbers, " distance %.2f band %d damage %d", distance, band, damage);
    GrenadeReport::Line("hit " + other.object().name() + numbers);
    if (killed) GrenadeReport::Line("kill " + other.object().name());
}

void PhysicsGrenade::SendImpulse(engine::transform* other, float impulse, engine::vec3 position, float radius_,
                                 float upwardsModifier) {
    // Accepts null, and leaves objects without a rigid body unpushed.
    if (other == nullptr) return;
    if (auto* body = other->object().get_component<engine::rigid_body>())
        body->add_explosion_force(impulse, position, radius_, upwardsModifier, engine::force_mode::force);
}

} // namespace TarvikFPSRuntime
