/*
 * Assembles the ad manager under one root object: a canvas, the component with its ad units, and
 * three overlays that start hidden and are handed to the component's fields.
 */
#include "content/parts/ad_manager_object.h"

#include <string>

#include "content/ui/ui_kit.h"
#include "engine/core/world.h"
#include "engine/ui/canvas.h"
#include "shell/AdManagerNew.h"

namespace content {

void add_ad_manager(engine::world& w) {
    engine::scene_object& root = ui_kit::make_object(w, nullptr, "AdManager");
    root.add_component<engine::canvas>();
    auto& ads = root.add_component<AdManagerNew>();
    // Keeps the table's order, which is the waterfall's: the high tier goes in first.
    for (std::string_view unit : rewarded_units) ads.Rewarded_Ad_IDs.emplace_back(unit);
    ads.LoadingAnimation = ui_kit::make_image(w, &root, "LoadingAnimation", false).object();
    engine::scene_object& offline = ui_kit::make_object(w, &root, "NoInternetConncetionPanel", false);
    ui_kit::make_text(w, &offline, "NoInternetText", "No internet connection");
    ads.NoInternetConncetionPanel = offline;
    engine::scene_object& none = ui_kit::make_object(w, &root, "NoRewardedADPanel", false);
    ui_kit::make_text(w, &none, "NoVideoText", "No video available right now");
    // The OK button closes just its own panel and opens nothing in its place.
    ui_kit::switches(ui_kit::make_button(w, &none, "NoVideoOkButton"), {&none}, {});
    ads.NoRewardedADPanel = none;
}

} // namespace content
