#include "engine/render/draw_recorder.h"

#include <cmath>

#include "engine/app/world_service.h"

namespace engine {
namespace {

// One list per world, cleared at the start of each frame; clear() keeps the capacity, so a steady stream of calls
// allocates nothing. It starts with room for a HUD's worth of calls (a crosshair with its marks draws about 30), so
// that drawing which only begins late in a run (after a cut-scene, say) finds it ready.
struct draw_list {
    static constexpr std::size_t first_capacity = 128;
    draw_list() { calls.reserve(first_capacity); }
    std::vector<draw_call> calls;
    void sample() { calls.clear(); }
};

} // namespace

void draw_recorder::draw_texture(rect area, std::shared_ptr<texture> image, colour tint, int depth) {
    record({area, std::move(image), tint, depth, {}});
}

void draw_recorder::record(draw_call call) { world_service<draw_list>::get().calls.push_back(std::move(call)); }

draw_matrix draw_matrix::after(const draw_matrix& f) const {
    return {m00 * f.m00 + m01 * f.m10, m00 * f.m01 + m01 * f.m11,    m10 * f.m00 + m11 * f.m10,
            m10 * f.m01 + m11 * f.m11, m00 * f.tx + m01 * f.ty + tx, m10 * f.tx + m11 * f.ty + ty};
}

draw_matrix draw_matrix::inverse() const {
    const float det = m00 * m11 - m01 * m10;
    if (det == 0) return {0, 0, 0, 0, 0, 0}; // squashed flat: nothing maps back
    const float i00 = m11 / det, i01 = -m01 / det, i10 = -m10 / det, i11 = m00 / det;
    return {i00, i01, i10, i11, -(i00 * tx + i01 * ty), -(i10 * tx + i11 * ty)};
}

float draw_matrix::rotation_degrees() const { return std::atan2(m10, m00) * 57.29577951308232f; }

const std::vector<draw_call>& draw_recorder::frame_calls() {
    static const std::vector<draw_call> none;
    const draw_list* list = world_service<draw_list>::find();
    return list == nullptr ? none : list->calls;
}

} // namespace engine
