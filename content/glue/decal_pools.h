#pragma once
// Fills the pool of each of its decal templates as the scene loads (created with the scene): `capacity` switched-off
// marks each, more made when they are all out and kept from then on (the pool grows to the most a hunt has out at
// once, so that steady firing neither copies nor destroys marks). The pools live on with the pool service across loads; a template
// whose pool is already there (the scene loaded again) finds it as it is.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace TarvikFPSRuntime {
class PoolObject;
}

namespace content {

class decal_pools : public engine::component_of<decal_pools> {
public:
    void on_create() override;

    std::vector<engine::handle<TarvikFPSRuntime::PoolObject>> templates;
    int capacity = 1;
};

} // namespace content
