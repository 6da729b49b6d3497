/*
 * Keeps a rewarded video ready and hands out its reward. The first frame settles which copy
 * survives and starts the SDK; later frames watch the network and, while Send_Rewarded_Request is
 * set, count down to a load. A load either stores the video with its callbacks or moves to the
 * next id and raises the flag again; closing a video, or failing to open it, raises the flag too.
 * ShowRewardAd leads to Show_Rewarded_Ad, whose reward callback ends in GiveRewardToUser.
 * currentRewardNo must be set before that callback runs, since it alone picks the receiver.
 */
#include "shell/AdManagerNew.h"

#include <array>

#include "engine/app/log.h"
#include "engine/app/network_reachability.h"
#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "missions/LevelCompletedScript.h"
#include "missions/TimeUpScript.h"
#include "shell/EnvironmentSelection.h"
#include "shell/GunSelection.h"
#include "shell/MainMenuHandler.h"

engine::handle<AdManagerNew> AdManagerNew::instance;

namespace {

// The values are row numbers in tags below, so the two must keep the same order.
enum tag_kind { loaded = 0, no_inventory = 1, shown = 2 };
// Tier tags by waterfall index 0, 1, 2; none for later ids.
constexpr std::array<std::array<const char*, 3>, 3> tags{{
    {"H_Rew_LD", "M_Rew_LD", "L_Rew_LD"},
    {"N_Inv_H_Rew", "N_Inv_M_Rew", "N_Inv_L_Rew"},
    {"H_ReW_S", "M_Rew_S", "L_Rew_S"},
}};

void show(const engine::handle<engine::scene_object>& o, bool on) {
    if (engine::scene_object* p = o.get()) p->set_active(on);
}

// Runs an SDK step; a failure is logged with the step's fixed line and the manager carries on.
template <class F>
void guarded(const char* catch_line, F&& step) {
    try {
        step();
    } catch (...) {
        engine::log::error(catch_line);
    }
}

} // namespace

// Copies the settings and panel handles only. Counters, flags, the reward number and the video
// keep their header defaults, so two managers never share one loaded video.
AdManagerNew::AdManagerNew(const AdManagerNew& other)
    : component_of(other), Use_Testing_Devices(other.Use_Testing_Devices), Android_Testing_Id(other.Android_Testing_Id),
      Rewarded_Ad_IDs(other.Rewarded_Ad_IDs), Ad_Show_Counter(other.Ad_Show_Counter),
      rewardedAdDelayTime(other.rewardedAdDelayTime), LoadingAnimation(other.LoadingAnimation),
      NoInternetConncetionPanel(other.NoInternetConncetionPanel), NoRewardedADPanel(other.NoRewardedADPanel) {}

AdManagerNew* AdManagerNew::Instance() {
    if (instance.empty() && engine::world::exists()) instance = engine::the_world().find_object_of_type<AdManagerNew>();
    return instance.get();
}

// kind picks the row and the current id the column: shown (2) with id 1 gives "M_Rew_S". A fourth
// or later id has no column and gives an empty text, which keeps the array access in range; kind
// itself is not checked.
std::string AdManagerNew::tier_tag(int kind) const {
    if (Current_Rewarded_Counter < 0 || Current_Rewarded_Counter > 2) return {};
    return tags[static_cast<std::size_t>(kind)][static_cast<std::size_t>(Current_Rewarded_Counter)];
}

void AdManagerNew::on_first_frame() {
    guarded("CheckAndInitializeAds Catch", [&] {
        ResetCounters();
        // Raised already here, but SendRequest does not start counting before the SDK is ready.
        Send_Rewarded_Request = true;
        Current_Rewarded_Request_Time = 0;
        // The header default is true, so it is cleared here to hold back loads and shows until an
        // adapter reports ready.
        isAdsInitialized = false;
        // The handle may already name this copy, because Instance() can find and store it before
        // its first frame.
        if (instance.empty() || instance.get() == this) {
            instance = this;
            engine::the_world().keep_across_loads(object());
        } else {
            // A second copy goes without touching the SDK: the first one drives it.
            engine::the_world().destroy(object());
            // Leaves the lambda, so the extra copy never reaches CheckAndInitializeAds.
            return;
        }
        CheckAndInitializeAds();
    });
}

void AdManagerNew::CheckAndInitializeAds() {
    guarded("CheckAndInitializeAds Catch", [&] {
        services::ad_sdk& sdk = services::ad_sdk::current();
        if (Use_Testing_Devices) {
            for (const std::string& id : Android_Testing_Id) engine::log::info("Advertising ID : " + id);
            // The test device ids are handed over before initialize, so they are in place when the
            // SDK starts.
            sdk.set_request_configuration(Android_Testing_Id);
        }
        // The SDK answers later, when this manager may be gone; the handle then gives null and the
        // answer is dropped.
        engine::handle<AdManagerNew> self(this);
        sdk.initialize([self](const services::adapter_states& status) {
            if (AdManagerNew* m = self.get()) m->HandleInitCompleteAction(status);
        });
    });
}

// One ready adapter is enough: with one ready and two not, the flag becomes true. An empty status
// leaves it false, and so does one in which no adapter is ready.
void AdManagerNew::HandleInitCompleteAction(const services::adapter_states& status) {
    bool any_ready = false;
    for (const auto& [name, ready] : status) {
        if (!ready) {
            engine::log::info("Adapter: " + name + " not ready.");
        } else {
            any_ready = true;
            engine::log::info("Initialization complete.");
            engine::log::info("Adapter: " + name + " is initialized.");
        }
    }
    isAdsInitialized = any_ready;
}

void AdManagerNew::on_frame() {
    watch_network();
    SendRequest();
}

void AdManagerNew::watch_network() {
    engine::world& w = engine::the_world();
    if (engine::network_reachability::current().reachable()) {
        show(NoInternetConncetionPanel, false);
        // Only a slowdown made by this manager is undone. A game that stood at time scale 0 when
        // the network went never set PauseGame, so it stays at 0.
        if (PauseGame) {
            PauseGame = false;
            w.set_time_scale(1);
        }
        // Tries the SDK again after an outage if it is still not ready. Clearing CHeckInternet
        // first makes this one attempt per outage instead of one in every frame until the SDK
        // answers.
        if (!isAdsInitialized && CHeckInternet) {
            CHeckInternet = false;
            show(NoInternetConncetionPanel, false);
            CheckAndInitializeAds();
        }
        return;
    }
    show(NoInternetConncetionPanel, true);
    // After the first offline frame the scale is 1e-14, so this test fails and the scale is not
    // written again while the outage lasts.
    if (w.time().time_scale >= 1) {
        PauseGame = true;
        w.set_time_scale(offline_time_scale);
    }
    CHeckInternet = true;
}

void AdManagerNew::SendRequest() {
    if (!isAdsInitialized) return;
    guarded("Send Request Catch", [&] {
        if (!Send_Rewarded_Request) return;
        // Unscaled time keeps the delay in real seconds even when the game is slowed or stopped.
        // With a delay of 1 and frames of 0.4 s the sum goes 0.4, 0.8, 1.2, and the load starts in
        // the third frame.
        Current_Rewarded_Request_Time += engine::time().unscaled_delta;
        if (Current_Rewarded_Request_Time < rewardedAdDelayTime) return;
        Current_Rewarded_Request_Time = 0;
        // Lowered before the request, so no second load starts while one is under way; the SDK
        // callbacks raise it again.
        Send_Rewarded_Request = false;
        Requeset_Rewarded_AD();
    });
}

// Wraps at the end of the list: with three ids the index goes 0, 1, 2, 0.
void AdManagerNew::next_unit() {
    Current_Rewarded_Counter += 1;
    if (Current_Rewarded_Counter >= static_cast<int>(Rewarded_Ad_IDs.size())) Current_Rewarded_Counter = 0;
}

void AdManagerNew::Requeset_Rewarded_AD() {
    if (!isAdsInitialized || Rewarded_Ad_IDs.empty()) return;
    // The index and the list are both public and can get out of step, so an index outside the list
    // starts again at the first id.
    if (Current_Rewarded_Counter < 0 || Current_Rewarded_Counter >= static_cast<int>(Rewarded_Ad_IDs.size()))
        Current_Rewarded_Counter = 0;
    guarded("Rewarded Ad Catch", [&] {
        engine::handle<AdManagerNew> self(this);
        services::ad_sdk::current().load_rewarded(
            Rewarded_Ad_IDs[static_cast<std::size_t>(Current_Rewarded_Counter)], CreateAdRequest(),
            [self](std::shared_ptr<services::rewarded_ad> ad, std::optional<services::ad_error> error) {
                AdManagerNew* m = self.get();
                if (m == nullptr) return;
                if (error || !ad) {
                    engine::log::info("Rewarded Ad Failed To Load an ad with error : " +
                                      (error ? error->message : std::string()));
                    // Logged before next_unit, because the tag is made from the current index and
                    // would otherwise name the next tier.
                    engine::log::info(m->InventoryRewarded());
                    m->next_unit();
                    m->Send_Rewarded_Request = true;
                    return;
                }
                // A successful load leaves the index alone, so the id that delivered is asked
                // again next time until on_opened resets it or a failure moves on.
                m->rewardedAd = std::move(ad);
                m->Register_Event_Rewarded_AD(*m->rewardedAd);
                engine::log::info(m->tier_tag(loaded));
            });
    });
}

services::ad_request AdManagerNew::CreateAdRequest() { return {}; }

std::string AdManagerNew::InventoryRewarded() const { return tier_tag(no_inventory); }

// The callbacks hold a handle to the manager instead of a pointer. They do not hold the shared_ptr
// of the video either, which would make the video own itself and never be freed.
void AdManagerNew::Register_Event_Rewarded_AD(services::rewarded_ad& ad) {
    engine::handle<AdManagerNew> self(this);
    ad.on_paid = [] { engine::log::info("Ad Paided"); };
    ad.on_impression = [] { engine::log::info("Rewarded ad recorded an impression."); };
    ad.on_clicked = [self] {
        if (AdManagerNew* m = self.get()) show(m->LoadingAnimation, false);
        engine::log::info("Rewarded ad was clicked.");
    };
    ad.on_opened = [self] {
        if (AdManagerNew* m = self.get()) {
            // With Ad_Show_Counter at 2, the first opened video makes the count 1; the second
            // makes it 2 and sets both counters to 0, so the next load tries the first id again.
            m->Current_rewarded_Show_Counter += 1;
            if (m->Current_rewarded_Show_Counter >= m->Ad_Show_Counter) {
                m->Current_rewarded_Show_Counter = 0;
                m->Current_Rewarded_Counter = 0;
            }
            show(m->LoadingAnimation, false);
        }
        engine::log::info("Rewarded ad full screen content opened.");
    };
    ad.on_closed = [self] {
        if (AdManagerNew* m = self.get()) {
            show(m->LoadingAnimation, false);
            m->Send_Rewarded_Request = true;
        }
        engine::log::info("Rewarded ad full screen content closed.");
    };
    ad.on_failed_to_open = [self](const services::ad_error& error) {
        if (AdManagerNew* m = self.get()) {
            m->next_unit();
            show(m->LoadingAnimation, false);
            m->Send_Rewarded_Request = true; // without it no video would ever load again
        }
        engine::log::error("Rewarded ad failed to open full screen content with error : " + error.message);
    };
}

void AdManagerNew::ShowRewardAd() {
    guarded("Show Rewarded Catch", [&] {
        if (!isAdsInitialized || !rewardedAd) {
            show(NoRewardedADPanel, true);
            engine::log::info("Rewarded Ad Not Ready Yet");
            return;
        }
        if (!rewardedAd->can_show()) {
            show(NoRewardedADPanel, true);
            return;
        }
        // Shown before the SDK is asked, since the callbacks that hide it can only come after
        // that.
        show(LoadingAnimation, true);
        Show_Rewarded_Ad();
    });
}

void AdManagerNew::Show_Rewarded_Ad() {
    guarded("Rewarded Show Catch", [&] {
        // Checks the index before using it on the list, and also refuses an id that is an empty
        // text.
        const bool has_id = Current_Rewarded_Counter >= 0 &&
                            Current_Rewarded_Counter < static_cast<int>(Rewarded_Ad_IDs.size()) &&
                            !Rewarded_Ad_IDs[static_cast<std::size_t>(Current_Rewarded_Counter)].empty();
        if (!has_id || !isAdsInitialized || !rewardedAd) return;
        engine::handle<AdManagerNew> self(this);
        rewardedAd->show([self] {
            if (AdManagerNew* m = self.get()) m->GiveRewardToUser();
        });
        engine::log::info(tier_tag(shown));
    });
}

void AdManagerNew::GiveRewardToUser() {
    engine::log::info("Gave User Reward");
    const int reward = currentRewardNo;
    // Cleared before the reward is given, so a second callback, or one after a receiver has
    // thrown, finds -1 and falls to the default case.
    currentRewardNo = -1;
    guarded("No Reward Catch", [&] {
        EnvironmentSelection* env = EnvironmentSelection::Instance.get();
        // These numbers are an agreement with whoever sets currentRewardNo; renumbering a case
        // here means changing the triggers as well.
        switch (reward) {
        case 0:
            if (auto* p = LevelCompletedScript::Instance.get()) p->TwoXButtonClick();
            break;
        case 1:
            if (auto* c = TimeUpScript::instance.get()) c->ChangeThemeAd();
            break;
        case 2:
            if (auto* c = TimeUpScript::instance.get()) c->Freeze_Time_Ad();
            break;
        case 3:
            if (env != nullptr) env->Unlock_Beast_Desert_Ad();
            break;
        case 4:
            if (env != nullptr) env->Unlock_Beast_Snow_Ad();
            break;
        case 5:
            if (env != nullptr) env->Unlock_Jungle_Desert_Ad();
            break;
        case 6:
            if (env != nullptr) env->Unlock_Jungle_Snow_Ad();
            break;
        case 7:
            if (auto* m = MainMenuHandler::Instance.get()) m->WatchAdToGet300();
            break;
        case 8:
            if (auto* g = GunSelection::instance.get()) g->Unlock_By_Ad();
            break;
        default:
            break;
        }
    });
}

// Leaves the request flag and a loaded video as they are, so a call in mid-run only restarts the
// waterfall and the delay.
void AdManagerNew::ResetCounters() {
    Current_Rewarded_Counter = 0;
    Current_rewarded_Show_Counter = 0;
    Current_Rewarded_Request_Time = 0;
}

void AdManagerNew::CloseLoadingAnimation() { show(LoadingAnimation, false); }

const engine::call_table* AdManagerNew::calls() const {
    using A = AdManagerNew;
    // Static, so it is built once and the returned pointer stays valid after the call.
    static const engine::call_table table{nullptr,
                                          {engine::bind_call("ShowRewardAd", &A::ShowRewardAd),
                                           engine::bind_call("ResetCounters", &A::ResetCounters),
                                           engine::bind_call("CloseLoadingAnimation", &A::CloseLoadingAnimation)}};
    return &table;
}
