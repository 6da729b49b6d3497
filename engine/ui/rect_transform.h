#pragma once
// The rectangle of a UI element, beside its transform: anchors (0..1 of the parent rectangle), pivot (0..1 of
// its own), the anchored position of the pivot relative to the anchors, and its size, in canvas units.
// Headless there is no layout pass: the values are what scene data and game code set; positions in space are
// the transform's.
#include "engine/core/component.h"
#include "engine/math/vec2.h"

namespace engine {

class rect_transform : public component_of<rect_transform> {
public:
    vec2 anchor_lower_left() const { return anchor_lower_left_; }
    void set_anchor_lower_left(vec2 a) { anchor_lower_left_ = a; }
    vec2 anchor_upper_right() const { return anchor_upper_right_; }
    void set_anchor_upper_right(vec2 a) { anchor_upper_right_ = a; }
    vec2 pivot() const { return pivot_; }
    void set_pivot(vec2 p) { pivot_ = p; }
    vec2 anchored_position() const { return anchored_position_; }
    void set_anchored_position(vec2 p) { anchored_position_ = p; }
    vec2 size() const { return size_; }
    void set_size(vec2 s) { size_ = s; }

private:
    vec2 anchor_lower_left_{0.5f, 0.5f};
    vec2 anchor_upper_right_{0.5f, 0.5f};
    vec2 pivot_{0.5f, 0.5f};
    vec2 anchored_position_;
    vec2 size_{100, 100};
};

} // namespace engine
