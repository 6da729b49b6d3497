/*
 * Picks a random clip for both public getters, returning before the draw when there is no index to
 * choose.
 */
#include "framework/weapons/shooting/fire_sounds.h"

#include "engine/app/random.h"

namespace TarvikFPSRuntime {

FireSounds::Clip FireSounds::RandomOf(const Clips& clips) {
    if (clips.empty()) return nullptr;
    return clips[static_cast<std::size_t>(engine::random::range(0, static_cast<int>(clips.size())))];
}

} // namespace TarvikFPSRuntime
