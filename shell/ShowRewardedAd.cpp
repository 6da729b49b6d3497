#include "shell/ShowRewardedAd.h"

#include <string>

#include "engine/app/log.h"
#include "engine/core/scene_object.h"
#include "shell/AdManagerNew.h"

void ShowRewardedAd::on_activate() {
    if (AdManagerNew* ads = AdManagerNew::Instance()) {
        ads->currentRewardNo = CaseNo;
        ads->ShowRewardAd();
    } else {
        // The manager comes with the start-up scene; a run started in a later scene has none.
        engine::log::info("ShowRewardedAd: no ad manager to ask for reward " + std::to_string(CaseNo));
    }
    start_routine(close_later());
}

engine::routine ShowRewardedAd::close_later() {
    co_await engine::wait_seconds{ClosePrefabTime};
    object().set_active(false);
}
