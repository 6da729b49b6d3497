#pragma once
// The collider of a terrain: the height field of its terrain data, placed with its corner of lowest x and z at the
// object's position (rotation and scale do not apply to terrain). Size and heights are the data's own, so the
// terrain component and its collider always agree. A static collider is placed once: after editing the data's size
// or heights call data_changed(), so that the collider is placed again. Without data it touches nothing. Meant for
// static ground: on a rigid body it adds no mass.
#include <memory>

#include "engine/physics/collider.h"
#include "engine/terrain/terrain_data.h"

namespace engine {

class terrain_collider : public component_of<terrain_collider, collider> {
public:
    terrain_collider() = default;
    explicit terrain_collider(std::shared_ptr<terrain_data> data) : data_(std::move(data)) {}

    const std::shared_ptr<terrain_data>& data() const { return data_; }
    void set_data(std::shared_ptr<terrain_data> data);
    // The data's size or heights were edited.
    void data_changed() { shape_changed(); }

    shape_kind kind() const override { return shape_kind::height_field; }
    world_shape shape_at(const pose& p) const override;

private:
    std::shared_ptr<terrain_data> data_;
};

} // namespace engine
