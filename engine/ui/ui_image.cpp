/*
 * Keeps an image's fill a real share.
 */
#include "engine/ui/ui_image.h"

#include <cmath>

namespace engine {

void ui_image::set_fill_amount(float amount) {
    // Both comparisons below are false for NaN, so it would be stored unclamped.
    if (std::isnan(amount)) return;
    fill_amount_ = amount < 0.0f ? 0.0f : (amount > 1.0f ? 1.0f : amount);
}

} // namespace engine
