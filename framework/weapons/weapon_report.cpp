/*
 * Keeps one shared observer list for all weapon reports and hands each line to it as a view, so an
 * observer that keeps the text must copy it.
 */
#include "framework/weapons/weapon_report.h"

#include "engine/app/statics.h"

namespace TarvikFPSRuntime {

namespace {

void Reset();

engine::callback_list<std::string_view>& Observers() {
    static engine::callback_list<std::string_view> observers;
    // Registers Reset once, at the first use of the list, however often Observers is called.
    static const bool registered = (engine::statics::register_reset(&Reset), true);
    (void)registered;
    return observers;
}

void Reset() { Observers().clear(); }

} // namespace

engine::callback_list<std::string_view>::token WeaponReport::AddObserver(Observer observer) {
    return Observers().add(std::move(observer));
}

void WeaponReport::RemoveObserver(engine::callback_list<std::string_view>::token token) { Observers().remove(token); }

bool WeaponReport::Observed() { return Observers().size() != 0; }

void WeaponReport::Line(std::string_view text) { Observers().raise(text); }

} // namespace TarvikFPSRuntime
