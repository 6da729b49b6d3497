#include "shell/ShowRewardedAd.h"

#include <string>

#include "engine/app/log.h"
#include "engine/core/scene_object.h"
#include "shell/AdManagerNew.h"

namespace {
constexpr const char* close_call = "close";
} // namespace

void ShowRewardedAd::on_activate() {
    if (is_invoking(close_call)) return; // its panel reopened before it went: it was not shown again
    if (AdManagerNew* ads = AdManagerNew::Instance()) {
        ads->currentRewardNo = CaseNo;
        ads->ShowRewardAd();
    } else {
        // The manager comes with the start-up scene; a run started in a later scene has none.
        engine::log::info("ShowRewardedAd: no ad manager to ask for reward " + std::to_string(CaseNo));
    }
    invoke(close_call, ClosePrefabTime);
}

void ShowRewardedAd::close() { object().set_active(false); }

const engine::call_table* ShowRewardedAd::calls() const {
    static const engine::call_table table{nullptr, {engine::bind_call(close_call, &ShowRewardedAd::close)}};
    return &table;
}
