/*
 * Keeps one process-wide list of reset functions, guarded by a mutex, and passes each registration
 * on to the engine's run context as well. Registering the same function again adds no second list
 * entry.
 */
#include "framework/core/singleton/statics_reset.h"

#include <algorithm>
#include <mutex>
#include <vector>

#include "engine/app/run_context.h"

namespace TarvikFPSRuntime {

namespace {
struct Registry {
    std::mutex lock;
    std::vector<StaticsReset> resets;
};
Registry& registry() {
    static Registry r;
    return r;
}
} // namespace

void RegisterStaticsReset(StaticsReset reset) {
    Registry& r = registry();
    std::lock_guard<std::mutex> guard(r.lock);
    if (std::find(r.resets.begin(), r.resets.end(), reset) == r.resets.end()) r.resets.push_back(reset);
    // Every run of the app starts and ends with these statics reset.
    engine::run_context::register_reset(reset);
}

// Copies the list and runs the resets after the lock is released: the mutex is not recursive, so a
// reset that registered something would otherwise lock itself out.
void ResetFrameworkStaticsForTests() {
    std::vector<StaticsReset> resets;
    {
        Registry& r = registry();
        std::lock_guard<std::mutex> guard(r.lock);
        resets = r.resets;
    }
    for (StaticsReset reset : resets) reset();
}

} // namespace TarvikFPSRuntime
