#pragma once
// Scrolls its renderer's main texture upwards with game time: offset (0, time x scrollSpeed).
#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace engine {
class renderer;
}

class TextureMove : public engine::component_of<TextureMove> {
public:
    float scrollSpeed = 0.1f; // texture units per second
    engine::handle<engine::renderer> rend;

    void on_first_frame() override;
    void on_frame() override;
};
