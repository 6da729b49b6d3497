#pragma once
// The start image's fade clip, headless: each time its object is switched on, the clip "plays" for `length`
// seconds of scaled time and then raises on_end, the clip's animation event as the scene binds it.
#include "engine/core/component.h"
#include "engine/core/event_list.h"

class splash_clip : public engine::component_of<splash_clip> {
public:
    float length = 2; // seconds, scaled
    engine::event_list<> on_end;

    void on_activate() override;

private:
    engine::routine play();
};
