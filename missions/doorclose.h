#pragma once
// Sliding doors that open while anything enters their trigger and close when anything leaves.
#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace engine {
class animator;
}

class doorclose : public engine::component_of<doorclose> {
public:
    engine::handle<engine::scene_object> trigger;
    engine::handle<engine::scene_object> rightdoor;
    engine::handle<engine::scene_object> leftdoor;
    engine::handle<engine::animator> leftanim;
    engine::handle<engine::animator> rightanim;

    void on_first_frame() override;
    void on_trigger_enter(engine::collider& other) override;
    void on_trigger_exit(engine::collider& other) override;

private:
    void slide(bool open);
};
