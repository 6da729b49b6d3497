#include "players/course_grid.h"

#include <algorithm>
#include <cmath>

#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/math/bounds.h"
#include "engine/physics/collider.h"
#include "engine/physics/shape.h"

namespace players {

namespace {

// The height band a vehicle's body fills, metres above the ground: lower than a kerb-high park point's top,
// higher than any vehicle.
constexpr float band_low = 0.15f;
constexpr float band_high = 2.0f;
constexpr const char* barrier_tag = "barrier";

// A box's nearest point to p, as the offset from p in the ground plane, with the box's axes worked out once for the
// many cells one box may block.
class box_reach {
public:
    explicit box_reach(const engine::world_shape& box)
        : centre_(box.centre), half_(box.half_extents), x_(box.rotation * engine::vec3{1, 0, 0}),
          y_(box.rotation * engine::vec3{0, 1, 0}), z_(box.rotation * engine::vec3{0, 0, 1}) {}
    // Square metres from p to the box in the ground plane (0 inside).
    float ground_distance_squared(engine::vec3 p) const {
        const engine::vec3 d = p - centre_;
        const float lx = engine::vec3::dot(d, x_), ly = engine::vec3::dot(d, y_), lz = engine::vec3::dot(d, z_);
        // The step from p to the nearest point, along each axis of the box, then back in world axes.
        const float sx = std::clamp(lx, -half_.x, half_.x) - lx;
        const float sy = std::clamp(ly, -half_.y, half_.y) - ly;
        const float sz = std::clamp(lz, -half_.z, half_.z) - lz;
        const float wx = x_.x * sx + y_.x * sy + z_.x * sz;
        const float wz = x_.z * sx + y_.z * sy + z_.z * sz;
        return wx * wx + wz * wz;
    }

private:
    engine::vec3 centre_, half_;
    engine::vec3 x_, y_, z_; // the box's axes in the world
};

} // namespace

bool course_grid::is_obstacle(const engine::collider& c) {
    if (c.is_trigger() && !c.object().compare_tag(barrier_tag)) return false;
    const engine::bounds b = c.bounds();
    return b.max().y > band_low && b.min().y < band_high;
}

void course_grid::rebuild(grid_area area, float clearance, const engine::scene_object& vehicle, skip_test skip) {
    ++revision_;
    area_ = area;
    per_cell_ = 1 / area.cell;
    cells_.assign(static_cast<std::size_t>(area.columns) * static_cast<std::size_t>(area.rows), 0);
    // The objects switched on, walked in place: no list of them is made for each map.
    engine::the_world().for_each_root(
        [&](engine::scene_object& root) { block_near_all(root, clearance, vehicle, skip); });
}

void course_grid::block_near_all(const engine::scene_object& o, float clearance, const engine::scene_object& vehicle,
                                 skip_test skip) {
    // The vehicle's own colliders, and those of anything it carries, are left out with its whole subtree.
    if (&o == &vehicle || o.destroyed() || o.is_template() || !o.active_in_hierarchy()) return;
    for (const auto& part : o.components()) {
        const auto* c = dynamic_cast<const engine::collider*>(part.get());
        if (c == nullptr || c->destroyed() || !c->active_and_enabled() || !is_obstacle(*c) || (skip && skip(*c)))
            continue;
        block_near(*c, clearance);
    }
    for (std::size_t i = 0; i < o.child_count(); ++i) block_near_all(*o.child(i), clearance, vehicle, skip);
}

void course_grid::block_near(const engine::collider& c, float clearance) {
    // The shape as placed now, worked out once for all the cells it may block.
    const engine::world_shape shape = c.current_shape();
    const engine::bounds b = shape.bounds().to_bounds();
    const float probe_y = std::clamp((band_low + band_high) * 0.5f, b.min().y, b.max().y);
    const auto column_of = [&](float x) { return static_cast<int>(std::floor((x - area_.min_x) / area_.cell)); };
    const auto row_of = [&](float z) { return static_cast<int>(std::floor((z - area_.min_z) / area_.cell)); };
    const int c0 = std::max(0, column_of(b.min().x - clearance));
    const int c1 = std::min(area_.columns - 1, column_of(b.max().x + clearance));
    const int r0 = std::max(0, row_of(b.min().z - clearance));
    const int r1 = std::min(area_.rows - 1, row_of(b.max().z + clearance));
    const float reach = clearance * clearance;
    const bool box = shape.kind == engine::shape_kind::box;
    const box_reach to_box(shape);
    for (int r = r0; r <= r1; ++r) {
        for (int col = c0; col <= c1; ++col) {
            std::uint8_t& cell = cells_[static_cast<std::size_t>(r) * static_cast<std::size_t>(area_.columns) +
                                        static_cast<std::size_t>(col)];
            if (cell != 0) continue;
            const engine::vec3 p{area_.min_x + (static_cast<float>(col) + 0.5f) * area_.cell, probe_y,
                                 area_.min_z + (static_cast<float>(r) + 0.5f) * area_.cell};
            float apart = 0;
            if (box) {
                apart = to_box.ground_distance_squared(p);
            } else {
                const engine::vec3 q = c.closest_point(p);
                apart = (q.x - p.x) * (q.x - p.x) + (q.z - p.z) * (q.z - p.z);
            }
            if (apart <= reach) cell = 1;
        }
    }
}

} // namespace players
