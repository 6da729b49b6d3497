#pragma once
// A level slide of the vehicle menu's carousel, bound to the slide's button: stores the slide's level under the
// mode's level-index key (none for a mode that takes its level from its scene), switches the mode's loading
// panel on and hands its loader the mode's scene. A press while that panel is already up (a load under way) is
// ignored, so one panel never runs two loads.
#include <string>

#include "engine/core/component.h"
#include "engine/core/handle.h"

class level_slide : public engine::component_of<level_slide> {
public:
    std::string level_key;                              // the mode's level-index key; empty: nothing is stored
    int level = 0;                                      // this slide's level index
    std::string scene_name;                             // the mode's scene
    engine::handle<engine::scene_object> loading_panel; // carries a SceneLoader

    void Play();

    const engine::call_table* calls() const override;
};
