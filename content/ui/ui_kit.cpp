/*
 * Builds the shared UI pieces of the scenes on top of make_object, which supplies the rect
 * transform and the starting active state. Buttons reach game code in two ways: bound directly to
 * a component's method by name, or through a panel_switch that hides and shows objects. The
 * loading panel has one full builder driven by a loading_look, and a shorter overload that fills
 * in that look and forwards to it.
 */
#include "content/ui/ui_kit.h"

#include <memory>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/ui/rect_transform.h"
#include "shell/SceneLoader.h"
#include "shell/ShowRewardedAd.h"
#include "shell/panel_switch.h"

namespace ui_kit {

namespace {
constexpr float click_length = 0.2f; // seconds
} // namespace

engine::scene_object& make_object(engine::world& w, engine::scene_object* parent, std::string name, bool active) {
    engine::scene_object& o = w.create_object(std::move(name), parent);
    o.add_component<engine::rect_transform>();
    // The object is switched off before the caller adds an image, text or loader to it.
    if (!active) o.set_active(false);
    return o;
}

engine::ui_button& make_button(engine::world& w, engine::scene_object* parent, std::string name) {
    engine::scene_object& o = make_object(w, parent, std::move(name));
    o.add_component<engine::ui_image>();
    return o.add_component<engine::ui_button>();
}

// Makes the plain button first and then binds the press. The method is passed as text, so renaming
// it in the target's class means changing the string here too.
engine::ui_button& make_button(engine::world& w, engine::scene_object* parent, std::string name,
                               engine::component& target, std::string method) {
    engine::ui_button& b = make_button(w, parent, std::move(name));
    b.on_click().bind(target, std::move(method));
    return b;
}

engine::ui_text& make_text(engine::world& w, engine::scene_object* parent, std::string name, std::string shown) {
    return make_object(w, parent, std::move(name)).add_component<engine::ui_text>(std::move(shown));
}

engine::ui_image& make_image(engine::world& w, engine::scene_object* parent, std::string name, bool active) {
    return make_object(w, parent, std::move(name), active).add_component<engine::ui_image>();
}

void switches(engine::ui_button& b, std::initializer_list<engine::scene_object*> hide,
              std::initializer_list<engine::scene_object*> show) {
    // Added to the button's own object, one for each call, so a button given two calls runs two
    // separate switches.
    auto& s = b.object().add_component<panel_switch>();
    for (engine::scene_object* o : hide) s.hide.emplace_back(o);
    for (engine::scene_object* o : show) s.show.emplace_back(o);
    b.on_click().bind(s, "Switch");
}

void rewarded(engine::world& w, engine::ui_button& b, engine::scene_object& parent, const std::string& name,
              int reward) {
    // Must start inactive, because the button's effect is to activate it; its object is a child of
    // the given parent and not of the button.
    engine::scene_object& trigger = make_object(w, &parent, name, false);
    trigger.add_component<ShowRewardedAd>().CaseNo = reward;
    switches(b, {}, {&trigger});
}

SceneLoader& make_loading_panel(engine::world& w, engine::scene_object* parent, std::string name,
                                const loading_look& look) {
    engine::scene_object& panel = make_object(w, parent, std::move(name), false);
    panel.add_component<engine::ui_image>();
    auto& loader = panel.add_component<SceneLoader>();
    loader.InstantLoad = look.instant;
    // An unset minimum leaves the loader's own Total_Time in place, and an unset bar_fill below
    // likewise keeps the image's fill method.
    if (look.minimum_seconds) loader.Total_Time = *look.minimum_seconds;
    engine::ui_image& bar = make_image(w, &panel, "LoadingBar");
    if (look.bar_fill) bar.set_fill_method(*look.bar_fill);
    bar.set_fill_amount(0);
    loader.loadingBar_I = bar;
    loader.loadingValue_T = make_text(w, &panel, look.value_name, look.value_text);
    return loader;
}

SceneLoader& make_loading_panel(engine::world& w, engine::scene_object* parent, std::string name, bool instant_load,
                                float total_time) {
    // Fields not named here keep the defaults of loading_look. A call with false and 3, as the
    // quad-bike scene makes, gives a look that is not instant, has a minimum of 3 seconds and
    // shows "Loading...".
    return make_loading_panel(w, parent, std::move(name),
                              {.instant = instant_load, .minimum_seconds = total_time, .value_text = "Loading..."});
}

engine::scene_object& make_click_audio(engine::world& w, engine::scene_object* parent, std::string name) {
    engine::scene_object& o = make_object(w, parent, std::move(name));
    // Each call creates a clip of its own, described by a name and a length of 0.2 seconds;
    // nothing is played here.
    o.add_component<engine::audio_source>().set_clip(std::make_shared<engine::audio_clip>("ButtonClick", click_length));
    return o;
}

} // namespace ui_kit
