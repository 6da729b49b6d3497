/*
 * Looks up the shared screen instance and checks a new size as a pair, so that a refused 0x1080
 * changes neither dimension.
 */
#include "engine/app/screen.h"

#include <string>

#include "engine/app/log.h"
#include "engine/app/world_service.h"

namespace engine {

screen& screen::current() { return world_service<screen>::get(); }

void screen::set_size(int width, int height) {
    if (width < 1 || height < 1) {
        log::warning("screen: size " + std::to_string(width) + "x" + std::to_string(height) + " refused");
        return;
    }
    width_ = width;
    height_ = height;
}

} // namespace engine
