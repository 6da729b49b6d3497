#pragma once
// Scene glue: a trigger that raises its designer event each time a collider tagged "Player" enters it (a helipad
// that calls the helicopter).
#include "engine/core/component.h"
#include "engine/core/event_list.h"
#include "engine/core/scene_object.h"
#include "engine/physics/collider.h"
#include "framework/core/values/tnc.h"

class player_enters : public engine::component_of<player_enters> {
public:
    engine::event_list<> entered;

    void on_trigger_enter(engine::collider& other) override {
        if (other.object().compare_tag(TarvikFPSRuntime::TNC::Player)) entered.invoke();
    }
};
