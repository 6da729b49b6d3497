#pragma once
// A renderer that draws a mesh deformed by bones (the mesh and bones are scene content and not kept headless).
#include "engine/render/renderer.h"

namespace engine {

class skinned_mesh_renderer : public component_of<skinned_mesh_renderer, renderer> {};

} // namespace engine
