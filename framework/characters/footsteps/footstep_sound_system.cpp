/*
 * Polls the character once a frame and turns its state into one-shot clips on the object's audio
 * source. The step pass runs on a timer held in storedTime, while the jump and land passes react
 * to the state of the current frame. The three passes find their clips through the same ground ray
 * and end in PlaySound. Subclasses answer the questions about speed, ground and jump, so nothing
 * here depends on a controller.
 */
#include "framework/characters/footsteps/footstep_sound_system.h"

#include <string>

#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/physics/physics_queries.h"
#include "engine/physics/ray_hit.h"
#include "framework/characters/footsteps/footstep_report.h"
#include "framework/core/mapping/footstep_mapping.h"
#include "framework/core/terrain/surface_lookup.h"
#include "framework/core/terrain/terrain_manager.h"
#include "framework/core/utility/a_math.h"

namespace TarvikFPSRuntime {

void FootstepSoundSystem::on_create() {
    audioSource = object().get_component<engine::audio_source>();
    terrainManager = Singleton<TerrainManager>::Instance();
    // Starting as grounded keeps a character created on the ground from playing a land clip on its
    // first frame.
    previousGrounded = true;
}

void FootstepSoundSystem::on_frame() {
    if (!footstepMapping) return;
    StepSoundProcessing();
    JumpSoundProcessing();
    LandSoundProcessing();
}

float FootstepSoundSystem::GetCurrentRate() {
    const float v = GetVelocity().sqr_length();
    // Bands hold squared speeds, so no root is taken: 1.5 m/s gives 2.25, which lies in the stock
    // row 1.5..3.5 and yields 1.5 s.
    for (const FootstepInterval& band : footStepIntervals)
        if (AMath::InRange(v, band.minVelocity, band.maxVelocity)) return band.rate;
    return 0;
}

bool FootstepSoundSystem::RateTimeElapsed() {
    const float rate = GetCurrentRate();
    // A rate of 0 means no band fits and a storedTime of 0 means no interval runs; neither may
    // count as elapsed. The rate is read afresh, so a change of band moves the due time of a
    // running interval.
    return rate > 0 && storedTime > 0 && engine::time().time - storedTime >= rate;
}

void FootstepSoundSystem::UpdateStoredTime() {
    if (storedTime == 0) storedTime = engine::time().time;
}

void FootstepSoundSystem::StepSoundProcessing() {
    if (!IsGrounded()) {
        ResetStoredTime();
        return;
    }
    UpdateStoredTime();
    if (!RateTimeElapsed()) return;
    std::string_view surface;
    const FootstepSounds sounds = LookUpSurface(&surface);
    if (sounds == FootstepSounds::Empty) return;
    FootstepSounds::Clip clip;
    if (playSoundType == PlaySoundType::Sequential) {
        // The index survives a change of surface: after clip 4 of a longer list, a three-clip
        // surface fails the bound (4 >= 2) and restarts at 0.
        soundIndex = soundIndex >= sounds.GetStepSoundsLength() - 1 ? 0 : soundIndex + 1;
        clip = sounds.GetStepSound(soundIndex); // none for a surface without step clips
    } else {
        clip = sounds.GetRandomStepSound();
    }
    // Clears the start rather than setting it to now, so the next interval begins on the following
    // grounded frame.
    ResetStoredTime();
    PlaySound(clip);
    if (clip && FootstepReport::Observed())
        FootstepReport::Line(object().name() + " " + std::string(surface) + " " + clip->name());
}

void FootstepSoundSystem::JumpSoundProcessing() {
    // There is no edge detection here: a clip is requested on each frame for which IsJumped
    // returns true.
    if (IsJumped()) PlaySound(GetFootstepProperty().GetRandomJumpSound());
}

void FootstepSoundSystem::LandSoundProcessing() {
    const bool grounded = IsGrounded();
    if (grounded && !previousGrounded) {
        if (!ignoreNextLand) PlaySound(GetFootstepProperty().GetRandomLandSound());
        // The request is used up by the landing it silenced; until a landing comes it stays
        // pending.
        ignoreNextLand = false;
    }
    previousGrounded = grounded;
}

FootstepSounds FootstepSoundSystem::GetFootstepProperty() const { return LookUpSurface(nullptr); }

FootstepSounds FootstepSoundSystem::LookUpSurface(std::string_view* surface) const {
    engine::ray_hit hit;
    if (!engine::physics::ray_cast(transform().position(), engine::vec3::down(), hit, range,
                                   {groundLayer, engine::trigger_interaction::ignore}))
        return FootstepSounds::Empty;
    // A null result means an unmapped surface and becomes Empty, just like a ray that hits
    // nothing, so callers test a single value.
    const FootstepSounds* sounds =
        SurfaceValue(footstepMapping.get(), terrainManager.get(), hit.collider, hit.point, surface);
    return sounds != nullptr ? *sounds : FootstepSounds::Empty;
}

void FootstepSoundSystem::PlaySound(const FootstepSounds::Clip& clip) {
    engine::audio_source* source = audioSource.get();
    if (clip && source != nullptr) source->play_one_shot(clip);
}

} // namespace TarvikFPSRuntime
