#pragma once
// An image that shows a texture as it is (no sprite, no fill); only its tint matters headless.
#include "engine/ui/ui_graphic.h"

namespace engine {

class ui_raw_image : public component_of<ui_raw_image, ui_graphic> {
public:
    ui_raw_image() = default;
};

} // namespace engine
