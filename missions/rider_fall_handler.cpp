/*
 * Passes a rider's fall on to the fail entry of the bike mode being played. on_create subscribes
 * to the rider animation's fall event, and on_destroy removes that subscription with the saved
 * token.
 */
#include "missions/rider_fall_handler.h"

#include "engine/app/log.h"
#include "engine/core/scene_object.h"
#include "engine/store/active_store.h"
#include "services/rider_animation.h"
#include "shell/UiManagerBike.h"
#include "shell/UiManagerBikeParking.h"
#include "shell/store_keys.h"

void rider_fall_handler::onfailfall() {
    // The mode is read at the moment of the fall, not at creation. An absent key reads as 0, and
    // modes other than the two below ignore the fall.
    switch (engine::settings().get_int(store_keys::Mode_Select, 0)) {
    case bike_parking_mode:
        if (UiManagerBikeParking* ui = UiManagerBikeParking::instance.get())
            ui->OnFail();
        else
            engine::log::warning("rider fall: no UiManagerBikeParking loaded");
        break;
    case bike_transport_mode:
        if (UiManagerBike* ui = UiManagerBike::instance.get())
            ui->Mode_02_Level_Failed();
        else
            engine::log::warning("rider fall: no UiManagerBike loaded");
        break;
    default:
        break;
    }
}

void rider_fall_handler::on_create() {
    auto* rider = object().get_component<services::rider_animation>();
    if (rider == nullptr) {
        engine::log::warning("rider_fall_handler: '" + object().name() + "' has no rider animation");
        return;
    }
    rider_ = rider;
    // The callback captures nothing, so it does not depend on this handler's lifetime.
    token_ = rider->on_fall.add([] { onfailfall(); });
}

void rider_fall_handler::on_destroy() {
    // The rider may be gone first or never have been found, hence the test.
    if (services::rider_animation* rider = rider_.get()) rider->on_fall.remove(token_);
}
