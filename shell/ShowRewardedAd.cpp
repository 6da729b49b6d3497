#include "shell/ShowRewardedAd.h"

#include "engine/core/scene_object.h"
#include "shell/AdManagerNew.h"

void ShowRewardedAd::on_activate() {
    if (AdManagerNew* ads = AdManagerNew::Instance()) {
        ads->currentRewardNo = CaseNo;
        ads->ShowRewardAd();
    }
    start_routine(close_later());
}

engine::routine ShowRewardedAd::close_later() {
    co_await engine::wait_seconds{ClosePrefabTime};
    object().set_active(false);
}
