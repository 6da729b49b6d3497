#pragma once
// Step, jump and land sounds by the surface underfoot. Every frame, while a mapping is set: a step is due once the
// interval of the character's speed band has passed since the interval began (game seconds, counted from the first
// grounded frame; leaving the ground starts it again); the surface is found by a ray straight down from the
// character's position, `range` long, against groundLayer, ignoring triggers (a terrain's strongest painted texture,
// or any other collider's physic material) and its clips are looked up in the mapping. An unmapped surface plays
// nothing and leaves the step due, so the lookup is repeated next frame; a mapped one plays one clip (Sequential:
// 0, 1, 2, 0, ...; Random: any) and starts the interval again, also when it has no step clip to play. Then the jump
// clip on a jump, and the land clip on the first grounded frame after being airborne (unless IgnoreNextLand).
// Subclasses supply the velocity, the grounded and the jumped state.
#include <memory>
#include <string_view>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/math/vec3.h"
#include "engine/physics/layer_mask.h"
#include "framework/characters/footsteps/footstep_interval.h"
#include "framework/characters/footsteps/footstep_sounds.h"
#include "framework/characters/footsteps/play_sound_type.h"

namespace TarvikFPSRuntime {

class FootstepMapping;
class TerrainManager;

class FootstepSoundSystem : public engine::component {
public:
    // Every layer but the one casts skip.
    static constexpr int DefaultGroundLayer = ~engine::layer_bit(engine::ignore_queries_layer);

    void on_create() override;
    void on_frame() override;

    virtual void StepSoundProcessing();
    virtual void JumpSoundProcessing();
    virtual void LandSoundProcessing();
    // The rate of the first band holding the squared speed; 0 outside every band.
    virtual float GetCurrentRate();
    virtual bool IsJumped() = 0;
    virtual bool IsGrounded() = 0;
    virtual engine::vec3 GetVelocity() = 0;

    // The next landing plays no sound.
    void IgnoreNextLand() { ignoreNextLand = true; }
    bool RateTimeElapsed();
    // The clips of the surface underfoot, or FootstepSounds::Empty.
    FootstepSounds GetFootstepProperty() const;
    // Starts the interval when it has not started.
    void UpdateStoredTime();

    PlaySoundType GetPlaySoundType() const { return playSoundType; }
    void SetPlaySoundType(PlaySoundType value) { playSoundType = value; }
    const std::shared_ptr<const FootstepMapping>& GetFootstepMapping() const { return footstepMapping; }
    void SetFootstepMapping(std::shared_ptr<const FootstepMapping> value) { footstepMapping = std::move(value); }
    const std::vector<FootstepInterval>& GetStepInterval() const { return footStepIntervals; }
    void SetStepInterval(std::vector<FootstepInterval> value) { footStepIntervals = std::move(value); }
    int GetGroundLayer() const { return groundLayer; }
    void SetGroundLayer(int value) { groundLayer = value; }
    double GetCurrentInterval() const { return storedTime; }
    engine::audio_source* GetAudioSource() const { return audioSource.get(); }
    float GetRange() const { return range; }
    void SetRange(float value) { range = value; }
    int GetSoundIndex() const { return soundIndex; }

    // Designer data.
    PlaySoundType playSoundType = PlaySoundType::Sequential;
    std::shared_ptr<const FootstepMapping> footstepMapping;
    std::vector<FootstepInterval> footStepIntervals = FootstepInterval::Default();
    float range = 0; // metres of the ground ray
    int groundLayer = DefaultGroundLayer;

protected:
    void SetCurrentInterval(double value) { storedTime = value; }
    // The lookup; with `surface`, a mapped surface's name.
    FootstepSounds LookUpSurface(std::string_view* surface) const;
    void ResetStoredTime() { storedTime = 0; }
    void PlaySound(const FootstepSounds::Clip& clip);

private:
    engine::handle<engine::audio_source> audioSource;
    engine::handle<TerrainManager> terrainManager;
    double storedTime = 0; // game time the interval began; 0: not started
    int soundIndex = -1;   // last step clip played in sequential order
    bool previousGrounded = true;
    bool ignoreNextLand = false;
};

} // namespace TarvikFPSRuntime
