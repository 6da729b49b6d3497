#include "content/parts/ad_manager_object.h"

#include <string>

#include "content/ui/fp_ui_kit.h"
#include "engine/core/world.h"
#include "engine/ui/canvas.h"
#include "shell/AdManagerNew.h"

namespace content {

void add_ad_manager(engine::world& w) {
    engine::scene_object& root = fp_ui::object(w, nullptr, "AdManager");
    root.add_component<engine::canvas>();
    auto& ads = root.add_component<AdManagerNew>();
    for (std::string_view unit : rewarded_units) ads.Rewarded_Ad_IDs.emplace_back(unit);
    ads.LoadingAnimation = fp_ui::image(w, &root, "LoadingAnimation", false).object();
    engine::scene_object& offline = fp_ui::object(w, &root, "NoInternetConncetionPanel", false);
    fp_ui::text(w, &offline, "NoInternetText", "No internet connection");
    ads.NoInternetConncetionPanel = offline;
    engine::scene_object& none = fp_ui::object(w, &root, "NoRewardedADPanel", false);
    fp_ui::text(w, &none, "NoVideoText", "No video available right now");
    fp_ui::switches(fp_ui::button(w, &none, "NoVideoOkButton"), {&none}, {});
    ads.NoRewardedADPanel = none;
}

} // namespace content
