#pragma once
// Scene glue: starts its object's audio source, looped, each time the object is switched on (ambient sounds, whose
// volume other components fade).
#include "engine/audio/audio_source.h"
#include "engine/core/component.h"
#include "engine/core/scene_object.h"

class plays_when_shown : public engine::component_of<plays_when_shown> {
public:
    void on_activate() override {
        engine::audio_source* s = object().get_component<engine::audio_source>();
        if (s == nullptr || s->is_playing()) return;
        s->set_loop(true);
        s->play();
    }
};
