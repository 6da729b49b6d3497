#pragma once
// A path over the navigation mesh: its corners from the start to the end, both included. A partial path ends at
// the reachable point nearest to the asked end.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/math/vec3.h"

namespace engine {

enum class nav_path_status : std::uint8_t { complete, partial, invalid };

struct nav_path {
    static constexpr std::size_t max_corners = 256;

    std::vector<vec3> corners;
    nav_path_status status = nav_path_status::invalid;

    // Units along the corners.
    float length() const {
        float sum = 0;
        for (std::size_t i = 1; i < corners.size(); ++i) sum += vec3::distance(corners[i - 1], corners[i]);
        return sum;
    }
    void clear() {
        corners.clear();
        status = nav_path_status::invalid;
    }
};

} // namespace engine
