/*
 * Answers a canvas's size, asking the screen on each call while the stored size is (0, 0).
 */
#include "engine/ui/canvas.h"

#include "engine/app/log.h"
#include "engine/app/screen.h"

namespace engine {

vec2 canvas::size() const {
    if (size_.x == 0.0f && size_.y == 0.0f) {
        const screen& s = screen::current();
        return {static_cast<float>(s.width()), static_cast<float>(s.height())};
    }
    return size_;
}

void canvas::set_size(vec2 s) {
    // Written as a negated >= so that a not-a-number side is refused too.
    if (!(s.x >= 0.0f) || !(s.y >= 0.0f)) {
        log::warning("ui: canvas size below 0 refused");
        return;
    }
    size_ = s;
}

} // namespace engine
