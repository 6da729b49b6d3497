#pragma once
// Scene glue: switches its object off as soon as it is created. Put last on an object that is active while the
// scene is built: the components before it are created with the scene (a clock taken at creation starts with
// the level) and run their activation and first frame only when the object is shown later.
#include "engine/core/component.h"
#include "engine/core/scene_object.h"

class starts_hidden : public engine::component_of<starts_hidden> {
public:
    void on_create() override { object().set_active(false); }
};
