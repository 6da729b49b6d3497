#pragma once
// The shot and dry-shot clips of a weapon, held by value in it. The random pick is uniform over the whole array;
// an empty array gives no clip (as does a missing element).
#include <memory>
#include <vector>

#include "engine/audio/audio_clip.h"

namespace TarvikFPSRuntime {

class FireSounds {
public:
    using Clip = std::shared_ptr<engine::audio_clip>;
    using Clips = std::vector<Clip>;

    const Clips& GetNormalFireSounds() const { return normalFireSounds; }
    void SetNormalFireSounds(Clips value) { normalFireSounds = std::move(value); }
    Clip GetNormalFireSound(int index) const { return normalFireSounds.at(static_cast<std::size_t>(index)); }
    void SetNormalFireSound(int index, Clip value) {
        normalFireSounds.at(static_cast<std::size_t>(index)) = std::move(value);
    }
    const Clips& GetDryFireSounds() const { return dryFireSounds; }
    void SetDryFireSounds(Clips value) { dryFireSounds = std::move(value); }
    Clip GetDryFireSound(int index) const { return dryFireSounds.at(static_cast<std::size_t>(index)); }
    void SetDryFireSound(int index, Clip value) {
        dryFireSounds.at(static_cast<std::size_t>(index)) = std::move(value);
    }
    Clip GetRandomNormalFireSound() const { return RandomOf(normalFireSounds); }
    Clip GetRandomDryFireSound() const { return RandomOf(dryFireSounds); }

    Clips normalFireSounds;
    Clips dryFireSounds;

private:
    static Clip RandomOf(const Clips& clips);
};

} // namespace TarvikFPSRuntime
