#pragma once
// The trigger on a panel that asks for a rewarded video: on activation it hands the ad manager its reward number
// and asks it to show; then it switches its own object off ClosePrefabTime seconds of scaled time later (a time
// scale of 0 holds it). The switch-off is a delayed call, which fires while the object is off too: a reward that
// hides the trigger's panel at once still leaves the trigger off, so the panel's next opening asks for nothing.
// Until then it is still on: its panel reopened in that time brings it back without a tap, and it asks nothing
// again (one video per showing) and goes at its first time.
#include "engine/core/component.h"

class ShowRewardedAd : public engine::component_of<ShowRewardedAd> {
public:
    int CaseNo = -1; // the reward number
    float ClosePrefabTime = 2;

    void on_activate() override;

    const engine::call_table* calls() const override;

private:
    void close();
};
