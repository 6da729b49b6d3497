#pragma once
// One kind of the framework's report lines for the runner's trace (the weapons', the HUD's, the crosshair's, the
// grenades'): observers added by the runner hear each line as it happens. Nothing is built for a line unless
// someone observes (callers ask Observed() first), and the observers go with the run (the statics reset).
//
// Each kind is its own class: `class HUDReport : public ReportChannel<HUDReport> {};`.
#include <string_view>

#include "engine/app/statics.h"
#include "engine/core/callback_list.h"

namespace TarvikFPSRuntime {

template <class Kind>
class ReportChannel {
public:
    using Observers = engine::callback_list<std::string_view>;
    using Observer = Observers::function;
    using Token = Observers::token;

    ReportChannel() = delete;

    static Token AddObserver(Observer observer) { return List().add(std::move(observer)); }
    static void RemoveObserver(Token token) { List().remove(token); }
    static bool Observed() { return List().size() != 0; }
    static void Line(std::string_view text) { List().raise(text); }

private:
    static Observers& List() {
        static Observers observers;
        static const bool registered = (engine::statics::register_reset([] { observers.clear(); }), true);
        (void)registered;
        return observers;
    }
};

} // namespace TarvikFPSRuntime
