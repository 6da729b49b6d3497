#pragma once
// On a ray gun: its designer hit event is bound to the impact decals, so that each pellet that hits leaves the mark
// its bullet item's decal mapping gives the surface hit (the terrain's layer under the point, or the collider's
// physic material). Bound at creation, in each copy of the gun.
#include "engine/core/component.h"

namespace content {

class hit_decals : public engine::component_of<hit_decals> {
public:
    void on_create() override;
};

} // namespace content
