#pragma once
// Base of the layout groups that place an object's child rectangles: inner margins (padding, canvas units) and
// where the children sit. Headless there is no layout pass: the values are records for scene data and game code.
#include "engine/core/component.h"
#include "engine/ui/text_anchor.h"

namespace engine {

struct layout_padding {
    int left = 0, right = 0, top = 0, bottom = 0;
};

class layout_group : public component {
public:
    layout_padding padding() const { return padding_; }
    void set_padding(layout_padding p) { padding_ = p; }
    engine::text_anchor child_alignment() const { return child_alignment_; }
    void set_child_alignment(engine::text_anchor a) { child_alignment_ = a; }

protected:
    layout_group() = default;
    layout_group(const layout_group&) = default;

private:
    layout_padding padding_;
    engine::text_anchor child_alignment_ = engine::text_anchor::upper_left;
};

} // namespace engine
