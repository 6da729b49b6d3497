#pragma once
// One painted layer of a terrain: its diffuse texture is the surface the layer shows (and the surface key of
// footsteps and decals).
#include <memory>
#include <string>

#include "engine/render/texture.h"

namespace engine {

struct terrain_layer {
    std::string name;
    std::shared_ptr<texture> diffuse;
};

} // namespace engine
