#pragma once
// A scroll view: a content rectangle moved inside a viewport, horizontally and/or vertically, with an optional
// scrollbar per direction. The normalised position (0..1 per axis, 0 = left / bottom end) is held by the
// assigned scrollbar when there is one, so the two never disagree: setting either moves the other. Without a
// scrollbar the view holds it itself. Headless nothing drags the content, so velocity and inertia are only
// kept as set.
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/math/vec2.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_scrollbar.h"

namespace engine {

class ui_scroll_view : public component_of<ui_scroll_view> {
public:
    bool horizontal() const { return horizontal_; }
    void set_horizontal(bool on) { horizontal_ = on; }
    bool vertical() const { return vertical_; }
    void set_vertical(bool on) { vertical_ = on; }

    const handle<rect_transform>& content() const { return content_; }
    void set_content(handle<rect_transform> r) { content_ = std::move(r); }
    const handle<rect_transform>& viewport() const { return viewport_; }
    void set_viewport(handle<rect_transform> r) { viewport_ = std::move(r); }

    const handle<ui_scrollbar>& horizontal_scrollbar() const { return horizontal_bar_; }
    // Taking a scrollbar takes its value as the view's position (the scrollbar is the one that holds it).
    void set_horizontal_scrollbar(handle<ui_scrollbar> bar);
    const handle<ui_scrollbar>& vertical_scrollbar() const { return vertical_bar_; }
    void set_vertical_scrollbar(handle<ui_scrollbar> bar);

    float horizontal_normalized_position() const;
    void set_horizontal_normalized_position(float t); // clamped to 0..1
    float vertical_normalized_position() const;
    void set_vertical_normalized_position(float t);
    vec2 normalized_position() const { return {horizontal_normalized_position(), vertical_normalized_position()}; }
    void set_normalized_position(vec2 p);

    vec2 velocity() const { return velocity_; } // canvas units per second
    void set_velocity(vec2 v) { velocity_ = v; }
    bool inertia() const { return inertia_; }
    void set_inertia(bool on) { inertia_ = on; }

private:
    bool horizontal_ = true;
    bool vertical_ = true;
    handle<rect_transform> content_;
    handle<rect_transform> viewport_;
    handle<ui_scrollbar> horizontal_bar_;
    handle<ui_scrollbar> vertical_bar_;
    vec2 own_position_; // used while no scrollbar is assigned
    vec2 velocity_;
    bool inertia_ = true;
};

} // namespace engine
