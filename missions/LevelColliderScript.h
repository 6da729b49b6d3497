#pragma once
// A checkpoint or finish trigger of a first-person level. The first object tagged "ParkPoint" to enter it counts
// a checkpoint (sub-level +1) or finishes the level (sub-level +1, open and completed counts raised, stored level
// +1), then starts the trigger's cut-scene or, without one, calls the success entry at once. Later entries change
// nothing.
#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace engine {
class rigid_body;
}

class LevelColliderScript : public engine::component_of<LevelColliderScript> {
public:
    enum class CurrentColliderData { IncreaseCheckPoint = 0, FinishLevel = 1 };

    CurrentColliderData LevelData = CurrentColliderData::IncreaseCheckPoint;
    engine::handle<engine::scene_object> CutScene; // may be empty
    engine::handle<engine::rigid_body> Rigid;      // own rigid body, may be absent
    bool OnlyOnce = true;

    void on_create() override;
    void on_activate() override;
    void on_trigger_enter(engine::collider& other) override;
};
