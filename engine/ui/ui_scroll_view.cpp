/*
 * Reads and writes the scroll position through the scrollbar of each axis, or through
 * own_position_ where that handle gives none.
 */
#include "engine/ui/ui_scroll_view.h"

#include <cmath>

#include "engine/math/scalar.h"

namespace engine {

namespace {
float fit(float t, float previous) { return std::isnan(t) ? previous : mathf::clamp01(t); }
} // namespace

void ui_scroll_view::set_horizontal_scrollbar(handle<ui_scrollbar> bar) {
    // Read before the handle is replaced, while the getter still asks the old bar.
    own_position_.x = horizontal_normalized_position(); // kept should the bar be taken away again
    horizontal_bar_ = std::move(bar);
}

void ui_scroll_view::set_vertical_scrollbar(handle<ui_scrollbar> bar) {
    own_position_.y = vertical_normalized_position();
    vertical_bar_ = std::move(bar);
}

float ui_scroll_view::horizontal_normalized_position() const {
    if (ui_scrollbar* bar = horizontal_bar_.get()) return bar->value();
    return own_position_.x;
}

float ui_scroll_view::vertical_normalized_position() const {
    if (ui_scrollbar* bar = vertical_bar_.get()) return bar->value();
    return own_position_.y;
}

void ui_scroll_view::set_horizontal_normalized_position(float t) {
    // The bar may snap what it is given: with 5 steps, 0.3 is stored here as 0.3 but the bar holds
    // 0.25, and the getter then returns 0.25.
    own_position_.x = fit(t, own_position_.x);
    if (ui_scrollbar* bar = horizontal_bar_.get()) bar->set_value(own_position_.x);
}

void ui_scroll_view::set_vertical_normalized_position(float t) {
    own_position_.y = fit(t, own_position_.y);
    if (ui_scrollbar* bar = vertical_bar_.get()) bar->set_value(own_position_.y);
}

// Each axis is set on its own, so x listeners run before y has moved.
void ui_scroll_view::set_normalized_position(vec2 p) {
    set_horizontal_normalized_position(p.x);
    set_vertical_normalized_position(p.y);
}

} // namespace engine
