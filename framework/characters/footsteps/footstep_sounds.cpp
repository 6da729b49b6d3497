/*
 * Implements the element access that the step, jump and land arrays share, and the value that
 * stands for no surface.
 */
#include "framework/characters/footsteps/footstep_sounds.h"

#include "engine/app/random.h"
#include "framework/core/utility/hash_combine.h"

namespace TarvikFPSRuntime {

// A default-constructed value also reads as empty, but its null arrays differ from these, so it
// does not compare equal to Empty.
const FootstepSounds FootstepSounds::Empty{std::make_shared<std::vector<Clip>>(), std::make_shared<std::vector<Clip>>(),
                                           std::make_shared<std::vector<Clip>>()};

std::size_t FootstepSounds::GetHashCode() const { return CombineHashes(stepSounds, jumpSounds, landSounds); }

FootstepSounds::Clip FootstepSounds::At(const Clips& clips, int index) {
    // Length gives 0 for a missing array, so this test also guards the dereference below.
    if (index < 0 || index >= Length(clips)) return nullptr;
    return (*clips)[static_cast<std::size_t>(index)];
}

void FootstepSounds::Put(const Clips& clips, int index, Clip clip) {
    if (index < 0 || index >= Length(clips)) return;
    (*clips)[static_cast<std::size_t>(index)] = std::move(clip);
}

FootstepSounds::Clip FootstepSounds::RandomOf(const Clips& clips) {
    const int n = Length(clips);
    if (n == 0) return nullptr;
    return (*clips)[static_cast<std::size_t>(engine::random::range(0, n))];
}

} // namespace TarvikFPSRuntime
