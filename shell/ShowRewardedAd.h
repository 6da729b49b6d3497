#pragma once
// The trigger on a panel that asks for a rewarded video: on activation it hands the ad manager its reward number
// and asks it to show; then it switches its own object off ClosePrefabTime seconds of scaled time later (a
// routine, so switching the object off earlier ends the wait; a time scale of 0 holds it).
#include "engine/core/component.h"

class ShowRewardedAd : public engine::component_of<ShowRewardedAd> {
public:
    int CaseNo = -1; // the reward number
    float ClosePrefabTime = 2;

    void on_activate() override;

private:
    engine::routine close_later();
};
