#pragma once
// A garage door that slides open while a "Player" object enters its trigger and closes when one leaves (even if
// another is still inside).
#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace engine {
class animator;
}

class GarageAnim : public engine::component_of<GarageAnim> {
public:
    static constexpr const char* slide_parameter = "slide";
    static constexpr const char* opened_line = "Animation play";
    static constexpr const char* closed_line = "Animation exit";

    engine::handle<engine::scene_object> trigger; // used by no operation
    engine::handle<engine::scene_object> GarageDoor;
    engine::handle<engine::animator> GarageDoorAnim;

    void on_first_frame() override;
    void on_trigger_enter(engine::collider& other) override;
    void on_trigger_exit(engine::collider& other) override;

private:
    void slide(engine::collider& other, bool open);
};
