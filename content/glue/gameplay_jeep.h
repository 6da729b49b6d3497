#pragma once
// Scene glue of a jeep level in "GamePlay", bound to the level object's designer events: it tells the UI manager
// which jeep level is played (the park sensors read it) and sets the level up as the car controllers do: its
// water, its first vehicle selected and followed by the vehicle camera, the driving controls, countdown and
// pause button on.
#include "engine/core/component.h"
#include "engine/core/handle.h"

class jeep_level : public engine::component_of<jeep_level> {
public:
    int level = 0;
    engine::handle<engine::scene_object> water_01;
    engine::handle<engine::scene_object> water_02;
    engine::handle<engine::scene_object> vehicle_camera;
    engine::handle<engine::scene_object> controls;
    engine::handle<engine::scene_object> pause_button;

    void Begin();

    const engine::call_table* calls() const override;
};
