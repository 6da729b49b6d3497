#pragma once
// A renderer that draws a static mesh (the mesh itself is scene content and not kept headless).
#include "engine/render/renderer.h"

namespace engine {

class mesh_renderer : public component_of<mesh_renderer, renderer> {};

} // namespace engine
