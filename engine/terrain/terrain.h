#pragma once
// A terrain on a scene object: its data (may be missing) and its position, the object's world position (the
// terrain's corner of lowest x and z). active_terrains() lists the terrains enabled on active objects, in the order
// they were added to the world.
#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "engine/math/vec3.h"
#include "engine/terrain/terrain_data.h"

namespace engine {

class terrain : public component_of<terrain> {
public:
    terrain() = default;
    explicit terrain(std::shared_ptr<terrain_data> data) : data_(std::move(data)) {}

    const std::shared_ptr<terrain_data>& data() const { return data_; }
    void set_data(std::shared_ptr<terrain_data> data) { data_ = std::move(data); }
    vec3 position() const;

    static std::vector<terrain*> active_terrains();

private:
    std::shared_ptr<terrain_data> data_;
};

} // namespace engine
