#pragma once
// The app's one advertising driver, kept for the whole run (the first copy is kept across scene loads; a later
// copy destroys its own object without starting the SDK again). It initialises the advertising SDK, keeps one
// rewarded video loaded by walking Rewarded_Ad_IDs in order (a waterfall: a load that fails moves on, wrapping,
// one delay later; Ad_Show_Counter opened videos bring it back to the first id), shows it when a trigger asks and
// hands out the reward the trigger chose to the component that owns it. It also watches the network: while
// offline it shows a panel and slows the game to 1e-14 (only when it ran at 1 or more).
//
// Mends over the plain reading: the SDK counts as ready when any adapter is ready; a video that fails to open
// asks for a new load; the reward number is cleared once handed out, so a stray callback grants nothing; asking
// to show while the SDK is not ready answers like having no video. SDK callbacks come through the SDK's
// main-thread queue and reach the manager through a handle, so none lands on a destroyed manager.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "services/ad_sdk.h"

class AdManagerNew : public engine::component_of<AdManagerNew> {
public:
    static engine::handle<AdManagerNew> instance;
    static constexpr float offline_time_scale = 1e-14f;

    // `instance`, or when empty the first AdManagerNew among the loaded objects, stored (possibly none).
    static AdManagerNew* Instance();

    bool Use_Testing_Devices = false;
    std::vector<std::string> Android_Testing_Id;
    std::vector<std::string> Rewarded_Ad_IDs; // waterfall order: high, middle, low tier
    int Ad_Show_Counter = 2;
    float rewardedAdDelayTime = 1; // seconds of real time between a request flag and the load
    engine::handle<engine::scene_object> LoadingAnimation;
    engine::handle<engine::scene_object> NoInternetConncetionPanel;
    engine::handle<engine::scene_object> NoRewardedADPanel;
    bool isAdsInitialized = true;
    int currentRewardNo = -1; // -1: nothing to hand out
    std::shared_ptr<services::rewarded_ad> rewardedAd;
    bool CHeckInternet = false;
    bool PauseGame = false;
    int Current_Rewarded_Counter = 0;
    int Current_rewarded_Show_Counter = 0;
    bool Send_Rewarded_Request = false;
    float Current_Rewarded_Request_Time = 0;

    AdManagerNew() = default;
    // A copy starts without a loaded video.
    AdManagerNew(const AdManagerNew& other);

    void on_first_frame() override;
    void on_frame() override;

    void CheckAndInitializeAds();
    void HandleInitCompleteAction(const services::adapter_states& status);
    void SendRequest();
    void Requeset_Rewarded_AD();
    void ShowRewardAd();
    void Show_Rewarded_Ad();
    void GiveRewardToUser();
    void ResetCounters();
    void CloseLoadingAnimation();

    const engine::call_table* calls() const override;

private:
    void watch_network();
    // The default, empty request every load asks with.
    static services::ad_request CreateAdRequest();
    // The no-inventory tag of the tier being tried ("N_Inv_H_Rew", ...; empty past the third id).
    std::string InventoryRewarded() const;
    void Register_Event_Rewarded_AD(services::rewarded_ad& ad);
    void next_unit();
    std::string tier_tag(int kind) const;
};
