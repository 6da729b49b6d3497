#pragma once
// The device screen: size in pixels, density and orientation. Values are what the device reports; tests and
// the runner set them. The default is a landscape phone. One per world.
#include <cstdint>

namespace engine {

enum class screen_orientation : std::uint8_t { portrait, portrait_flipped, landscape, landscape_flipped };

class screen {
public:
    static screen& current();

    int width() const { return width_; }   // pixels
    int height() const { return height_; } // pixels
    // Sizes below 1 pixel are refused (kept as they were) with a log line.
    void set_size(int width, int height);
    float dpi() const { return dpi_; } // dots per inch; 0 when unknown
    void set_dpi(float dpi) { dpi_ = dpi < 0 ? 0 : dpi; }
    screen_orientation orientation() const { return orientation_; }
    void set_orientation(screen_orientation o) { orientation_ = o; }

private:
    int width_ = 1920;
    int height_ = 1080;
    float dpi_ = 420;
    screen_orientation orientation_ = screen_orientation::landscape;
};

} // namespace engine
