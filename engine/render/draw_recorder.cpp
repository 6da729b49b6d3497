#include "engine/render/draw_recorder.h"

#include "engine/app/world_service.h"

namespace engine {
namespace {

// One list per world, cleared at the start of each frame; clear() keeps the capacity, so a steady stream of calls
// allocates nothing.
struct draw_list {
    std::vector<draw_call> calls;
    void sample() { calls.clear(); }
};

} // namespace

void draw_recorder::draw_texture(rect area, std::shared_ptr<texture> image, colour tint, int depth) {
    world_service<draw_list>::get().calls.push_back({area, std::move(image), tint, depth});
}

const std::vector<draw_call>& draw_recorder::frame_calls() {
    static const std::vector<draw_call> none;
    const draw_list* list = world_service<draw_list>::find();
    return list == nullptr ? none : list->calls;
}

} // namespace engine
