#include "engine/app/statics.h"

#include <algorithm>
#include <array>
#include <mutex>
#include <vector>

#include "engine/app/random.h"
#include "engine/audio/audio_listener.h"
#include "engine/render/render_settings.h"

namespace engine::statics {

namespace {

// The runner seeds it again with the run's own seed; a run without one gets the app's default sequence.
void reset_random() { random::set_seed(random::default_seed); }

constexpr std::array<reset_fn, 3> engine_resets{&audio_listener::reset, &render_settings::reset, &reset_random};

struct registry {
    std::mutex lock;
    std::vector<reset_fn> resets;
};

registry& the_registry() {
    static registry r;
    return r;
}

} // namespace

void register_reset(reset_fn fn) {
    registry& r = the_registry();
    std::lock_guard<std::mutex> guard(r.lock);
    if (std::find(r.resets.begin(), r.resets.end(), fn) == r.resets.end()) r.resets.push_back(fn);
}

void reset_all() {
    for (reset_fn fn : engine_resets) fn();
    std::vector<reset_fn> resets;
    {
        registry& r = the_registry();
        std::lock_guard<std::mutex> guard(r.lock);
        resets = r.resets;
    }
    for (reset_fn fn : resets) fn();
}

} // namespace engine::statics
