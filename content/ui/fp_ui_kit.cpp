/*
 * Builds the UI pieces in layers: object makes a named object with a rect transform, and the
 * button, text, image and loading panel builders add their components to it. switches gives a
 * button a panel_switch to run when pressed, and rewarded reuses that to activate a hidden trigger
 * object.
 */
#include "content/ui/fp_ui_kit.h"

#include "engine/ui/rect_transform.h"
#include "shell/SceneLoader.h"
#include "shell/ShowRewardedAd.h"
#include "shell/panel_switch.h"

namespace fp_ui {

engine::scene_object& object(engine::world& w, engine::scene_object* parent, std::string name, bool active) {
    engine::scene_object& o = w.create_object(std::move(name), parent);
    o.add_component<engine::rect_transform>();
    // Components that callers add afterwards land on an object that is already inactive.
    if (!active) o.set_active(false);
    return o;
}

engine::ui_button& button(engine::world& w, engine::scene_object* parent, std::string name) {
    engine::scene_object& o = object(w, parent, std::move(name));
    o.add_component<engine::ui_image>();
    return o.add_component<engine::ui_button>();
}

engine::ui_text& text(engine::world& w, engine::scene_object* parent, std::string name, std::string shown) {
    return object(w, parent, std::move(name)).add_component<engine::ui_text>(std::move(shown));
}

engine::ui_image& image(engine::world& w, engine::scene_object* parent, std::string name, bool active) {
    return object(w, parent, std::move(name), active).add_component<engine::ui_image>();
}

// The panel_switch sits on the button's own object, and each call adds and binds another one, so
// repeated calls add up and do not replace earlier lists.
void switches(engine::ui_button& b, std::initializer_list<engine::scene_object*> hide,
              std::initializer_list<engine::scene_object*> show) {
    auto& s = b.object().add_component<panel_switch>();
    for (engine::scene_object* o : hide) s.hide.emplace_back(o);
    for (engine::scene_object* o : show) s.show.emplace_back(o);
    b.on_click().bind(s, "Switch");
}

void rewarded(engine::world& w, engine::ui_button& b, engine::scene_object& parent, const std::string& name,
              int reward) {
    engine::scene_object& trigger = object(w, &parent, name, false);
    trigger.add_component<ShowRewardedAd>().CaseNo = reward;
    // The hide list is empty, so the press leaves the other panels as they are.
    switches(b, {}, {&trigger});
}

SceneLoader& loading_panel(engine::world& w, engine::scene_object* parent, std::string name) {
    engine::scene_object& panel = object(w, parent, std::move(name), false);
    panel.add_component<engine::ui_image>();
    auto& loader = panel.add_component<SceneLoader>();
    loader.InstantLoad = true;
    engine::ui_image& bar = image(w, &panel, "LoadingBar");
    // An empty bar agrees with the starting text of 0%.
    bar.set_fill_amount(0);
    loader.loadingBar_I = bar;
    loader.loadingValue_T = text(w, &panel, "LoadingValue", "0%");
    return loader;
}

} // namespace fp_ui
