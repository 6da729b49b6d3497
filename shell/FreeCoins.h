#pragma once
// The free-coins button of the vehicle menu: 1000 "Currency" per press (the balance stops at the int limit), and
// a video button that shows its loading object for 5 s of real time.
#include "engine/core/component.h"
#include "engine/core/handle.h"

class FreeCoins : public engine::component_of<FreeCoins> {
public:
    static constexpr int coins = 1000;
    static constexpr double loading_seconds = 5; // real time

    static engine::handle<FreeCoins> Instance;

    engine::handle<engine::scene_object> Quality_loading;

    void on_create() override { Instance = *this; }
    void on_first_frame() override {}

    void GetCoins();
    void OnPress_RewardedVideo();

    const engine::call_table* calls() const override;
};
