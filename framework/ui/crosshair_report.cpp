/*
 * Compares three flags per drawing pass with the remembered ones and writes one trace line for
 * each that changed.
 */
#include "framework/ui/crosshair_report.h"

#include <string>

#include "engine/app/statics.h"

namespace TarvikFPSRuntime::UI {

namespace {

struct Shown {
    bool enemy = false, hit = false, kill = false;
};

Shown shown;

void Forget() { shown = {}; }

void Report(bool& was, bool now, const char* what) {
    if (was == now) return;
    was = now;
    CrosshairReport::Line(std::string(what) + (now ? " on" : " off"));
}

} // namespace

void CrosshairReport::Marks(bool enemy, bool hit, bool kill) {
    // The initialiser of a function static runs once, so Forget is registered on the first call
    // only.
    static const bool registered = (engine::statics::register_reset(&Forget), true);
    (void)registered;
    if (!Observed()) return;
    Report(shown.enemy, enemy, "enemy");
    Report(shown.hit, hit, "hit");
    Report(shown.kill, kill, "kill");
}

} // namespace TarvikFPSRuntime::UI
