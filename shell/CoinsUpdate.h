#pragma once
// Shows the first-person coin balance ("Coins") in a text every frame; without its text it logs
// "Text Component Is Null" every frame and shows nothing. Reset() is the editor's "added or reset" step: it
// takes the first text among the object's children (the scene builders call it).
#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace engine {
class ui_text;
}

class CoinsUpdate : public engine::component_of<CoinsUpdate> {
public:
    static constexpr const char* missing_text = "Text Component Is Null";

    engine::handle<engine::ui_text> coinText;

    void Reset();
    void on_frame() override;
};
