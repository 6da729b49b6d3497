/*
 * Keeps one process-wide sky material in a function-local static, constructed on first use.
 */
#include "engine/render/render_settings.h"

namespace engine {
namespace {

std::shared_ptr<material>& sky() {
    static std::shared_ptr<material> s;
    return s;
}

} // namespace

std::shared_ptr<material> render_settings::skybox() { return sky(); }
void render_settings::set_skybox(std::shared_ptr<material> s) { sky() = std::move(s); }
// Releases this reference only; other holders keep the material alive.
void render_settings::reset() { sky().reset(); }

} // namespace engine
