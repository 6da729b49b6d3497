#pragma once
// Settings of the scene's drawing that outlive single components: the sky material. Static, like the scene it
// belongs to; a scene's builder sets it, and reset() clears it (start of a run, tests).
#include <memory>

#include "engine/render/material.h"

namespace engine {

class render_settings {
public:
    static std::shared_ptr<material> skybox();
    static void set_skybox(std::shared_ptr<material> sky);
    static void reset();
};

} // namespace engine
