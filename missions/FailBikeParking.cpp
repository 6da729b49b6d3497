/*
 * Gives the shared hit counter its motorbike-specific steps, looking one level down for the marker
 * and upwards for the rigid body.
 */
#include "missions/FailBikeParking.h"

#include <cstddef>

#include "engine/app/log.h"
#include "engine/core/scene_object.h"
#include "engine/physics/rigid_body.h"
#include "shell/UiManagerBikeParking.h"

engine::handle<FailBikeParking> FailBikeParking::instance;

namespace {
constexpr std::size_t marker_child = 2; // of the motorbike's first child
}

void FailBikeParking::on_create() { instance = this; }

void FailBikeParking::freeze_vehicle() {
    engine::scene_object* first = object().child(0);
    // The first child is checked before its own child is looked up, so a gap at either level ends
    // in the same warning.
    if (engine::scene_object* marker = first != nullptr ? first->child(marker_child) : nullptr)
        marker->set_active(false);
    else
        engine::log::warning("FailBikeParking: the motorbike has no marker child 2 of its first child");
    // A missing body is passed over without a warning, unlike the marker.
    if (auto* body = object().get_component_in_parent<engine::rigid_body>(true)) body->set_kinematic(true);
}

void FailBikeParking::fail_level() {
    if (UiManagerBikeParking* ui = UiManagerBikeParking::instance.get())
        ui->OnFail();
    else
        engine::log::warning("FailBikeParking: no UiManagerBikeParking to fail the level");
}
