#pragma once
// The listener: the ear of the scene, normally on the camera. Its volume and pause flag are global settings of the
// run that outlive scenes (static). The volume is stored exactly as written, also outside 0..1 (a manager that
// writes 10 reads back 10); what that means for loudness is the platform's business. The pause flag is recorded
// only: it does not hold the sources' clocks.
#include "engine/core/component.h"

namespace engine {

class audio_listener : public component_of<audio_listener> {
public:
    static float volume();
    static void set_volume(float volume);
    static bool paused();
    static void set_paused(bool paused);
    // Volume 1, not paused (start of a run, tests).
    static void reset();
};

} // namespace engine
