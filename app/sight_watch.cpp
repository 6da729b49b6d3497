/*
 * Turns each sight's state into trace lines by comparing it with the look stored for it before.
 * Gathering drops dead handles and adds new sights, while checking writes only the differences.
 * Both read the state through look_of.
 */
#include "app/sight_watch.h"

#include <algorithm>

#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/render/renderer.h"
#include "framework/weapons/sight/WeaponSniperSightHandler.h"

namespace runner {

sight_watch::look sight_watch::look_of(const WeaponSniperSightHandler& h) {
    const engine::scene_object* view = h.GetRenderTextureObj();
    if (view == nullptr || !view->active_in_hierarchy()) return look::off;
    const engine::renderer* r = view->get_component<engine::renderer>();
    const auto m = r != nullptr ? r->shared_material() : nullptr;
    // A view without a renderer or material still counts as on.
    return m != nullptr && m->main_colour() == engine::colour::white() ? look::clear : look::on;
}

void sight_watch::gather(const engine::world& w, const content::scene_entry* /*scene*/) {
    std::erase_if(sights_, [](const sight& s) { return s.handler.empty(); });
    for (WeaponSniperSightHandler* h : w.find_objects_of_type<WeaponSniperSightHandler>(true)) {
        const bool known = std::ranges::any_of(sights_, [h](const sight& s) { return s.handler.get() == h; });
        // Starting from the present look means a sight already on when first gathered writes no
        // line.
        if (!known) sights_.push_back({*h, look_of(*h)});
    }
}

void sight_watch::check() {
    for (sight& s : sights_) {
        const WeaponSniperSightHandler* h = s.handler.get();
        if (h == nullptr) continue;
        const look now = look_of(*h);
        if (now == s.last) continue;
        if (now == look::off)
            lines_("off");
        else if (s.last == look::off)
            lines_("on");
        // Off straight to clear writes both lines; clear back to on writes none.
        if (now == look::clear) lines_("clear");
        s.last = now;
    }
}

} // namespace runner
