#pragma once
// The game's handler of the motorbike package's rider fall. Put it on a motorbike beside the package's
// rider_animation: from its creation it listens to that component's fall report, and onfailfall fails the level
// being played by the stored "Mode_Select": 4 the motorbike-parking level (UiManagerBikeParking.OnFail), 2 the
// motorbike transport level (UiManagerBike.Mode_02_Level_Failed), any other value nothing. A manager that is not
// loaded (its instance reads empty) is not called.
#include "engine/core/callback_list.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace services {
class rider_animation;
}

class rider_fall_handler : public engine::component_of<rider_fall_handler> {
public:
    static constexpr int bike_parking_mode = 4;   // "Mode_Select" of the motorbike-parking mode
    static constexpr int bike_transport_mode = 2; // "Mode_Select" of the motorbike transport mode

    rider_fall_handler() = default;
    // A copy listens to its own rider once it is created.
    rider_fall_handler(const rider_fall_handler& other) : component_of(other) {}

    static void onfailfall();

    void on_create() override;
    void on_destroy() override;

private:
    engine::handle<services::rider_animation> rider_;
    engine::callback_list<>::token token_ = 0;
};
