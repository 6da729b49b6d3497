#pragma once
// The step, jump and land clips of one surface. The three arrays are shared objects: two values are equal when
// they hold the same three arrays (not equal contents), so an entry whose arrays are merely empty is not Empty.
// A missing array reads as empty; index access outside an array gives no clip and writes nothing.
#include <cstddef>
#include <memory>
#include <vector>

#include "engine/audio/audio_clip.h"

namespace TarvikFPSRuntime {

class FootstepSounds {
public:
    using Clip = std::shared_ptr<engine::audio_clip>;
    using Clips = std::shared_ptr<std::vector<Clip>>;

    // No surface: three empty arrays of its own, made once.
    static const FootstepSounds Empty;

    FootstepSounds() = default;
    FootstepSounds(Clips stepSounds_, Clips jumpSounds_, Clips landSounds_)
        : stepSounds(std::move(stepSounds_)), jumpSounds(std::move(jumpSounds_)), landSounds(std::move(landSounds_)) {}

    const Clips& GetStepSounds() const { return stepSounds; }
    void SetStepSoundsRange(Clips value) { stepSounds = std::move(value); }
    const Clips& GetJumpSounds() const { return jumpSounds; }
    void SetJumpSoundsRange(Clips value) { jumpSounds = std::move(value); }
    const Clips& GetLandSounds() const { return landSounds; }
    void SetLandSoundsRange(Clips value) { landSounds = std::move(value); }

    Clip GetStepSound(int index) const { return At(stepSounds, index); }
    void SetStepSound(int index, Clip clip) { Put(stepSounds, index, std::move(clip)); }
    Clip GetJumpSound(int index) const { return At(jumpSounds, index); }
    void SetJumpSound(int index, Clip clip) { Put(jumpSounds, index, std::move(clip)); }
    Clip GetLandSound(int index) const { return At(landSounds, index); }
    void SetLandSound(int index, Clip clip) { Put(landSounds, index, std::move(clip)); }

    int GetStepSoundsLength() const { return Length(stepSounds); }
    int GetJumpSoundsLength() const { return Length(jumpSounds); }
    int GetLandSoundsLength() const { return Length(landSounds); }

    // A uniformly random clip of the array, or none when it is missing or empty.
    Clip GetRandomStepSound() const { return RandomOf(stepSounds); }
    Clip GetRandomJumpSound() const { return RandomOf(jumpSounds); }
    Clip GetRandomLandSound() const { return RandomOf(landSounds); }

    bool Equals(const FootstepSounds& other) const {
        return stepSounds == other.stepSounds && jumpSounds == other.jumpSounds && landSounds == other.landSounds;
    }
    friend bool operator==(const FootstepSounds& a, const FootstepSounds& b) { return a.Equals(b); }
    std::size_t GetHashCode() const;

    Clips stepSounds;
    Clips jumpSounds;
    Clips landSounds;

private:
    static int Length(const Clips& clips) { return clips ? static_cast<int>(clips->size()) : 0; }
    static Clip At(const Clips& clips, int index);
    static void Put(const Clips& clips, int index, Clip clip);
    static Clip RandomOf(const Clips& clips);
};

} // namespace TarvikFPSRuntime
