#pragma once
// Scenes of the physics comparison as plain shape lists, built the same way into our engine and into the anchor.
// Sizes in metres; a capsule's height is end to end, along y.
#include <random>
#include <vector>

#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/math/quat.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/physics/shape.h"
#include "engine/physics/sphere_collider.h"

namespace bench {

struct scene_item {
    engine::shape_kind kind = engine::shape_kind::box;
    engine::vec3 position;
    engine::quat rotation;
    engine::vec3 size{1, 1, 1}; // box
    float radius = 0.5f;        // sphere, capsule
    float height = 2.0f;        // capsule
};

struct ray {
    engine::vec3 origin, direction; // unit direction
};

// A ground slab under a 200 x 20 x 200 m yard of clutter: boxes, spheres and capsules, a quarter of them turned.
inline std::vector<scene_item> clutter_yard(int count) {
    std::mt19937 rng(11);
    std::uniform_real_distribution<float> x(-100, 100), y(0, 20), size(0.3f, 3.0f), turn(0, 360);
    std::vector<scene_item> items;
    items.push_back({engine::shape_kind::box, {0, -0.5f, 0}, {}, {400, 1, 400}});
    for (int i = 0; i < count; ++i) {
        scene_item it;
        it.position = {x(rng), y(rng), x(rng)};
        if (i % 4 == 0) it.rotation = engine::quat::euler(0, turn(rng), 0);
        switch (i % 3) {
        case 0:
            it.kind = engine::shape_kind::box;
            it.size = {size(rng), size(rng), size(rng)};
            break;
        case 1:
            it.kind = engine::shape_kind::sphere;
            it.radius = size(rng) * 0.5f;
            break;
        default:
            it.kind = engine::shape_kind::capsule;
            it.radius = size(rng) * 0.2f;
            it.height = std::max(size(rng) * 2.0f, it.radius * 2.0f);
            break;
        }
        items.push_back(it);
    }
    return items;
}

inline std::vector<ray> yard_rays(int count, unsigned seed) {
    std::mt19937 rng(seed);
    std::uniform_real_distribution<float> x(-100, 100), y(0, 20);
    std::vector<ray> rays;
    for (int i = 0; i < count; ++i) {
        const engine::vec3 d{x(rng), y(rng) - 10.0f, x(rng)};
        rays.push_back({{x(rng), y(rng), x(rng)}, d.normalized()});
    }
    return rays;
}

// 1 m boxes on a 2 m grid (never touching each other), between lift / 2 and lift metres above the ground's top.
inline std::vector<scene_item> box_field(int count, float lift, unsigned seed) {
    std::mt19937 rng(seed);
    std::uniform_real_distribution<float> share(0.5f, 1.0f);
    std::vector<scene_item> items;
    const int side = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(count))));
    for (int i = 0; i < count; ++i) {
        const float gx = static_cast<float>(i % side) * 2.0f - static_cast<float>(side);
        const float gz = static_cast<float>(i / side) * 2.0f - static_cast<float>(side);
        scene_item it;
        it.position = {gx, 0.5f + lift * share(rng), gz};
        items.push_back(it);
    }
    return items;
}

inline scene_item ground_slab(float half_width) {
    return {engine::shape_kind::box, {0, -0.5f, 0}, {}, {half_width * 2, 1, half_width * 2}};
}

// Our side: one object per item; a rigid body when mass > 0 or kinematic.
inline engine::scene_object& build(engine::world& w, const scene_item& item, float mass = 0, bool kinematic = false) {
    engine::scene_object& o = w.create_object("item");
    o.transform().set_position_and_rotation(item.position, item.rotation);
    switch (item.kind) {
    case engine::shape_kind::box:
        o.add_component<engine::box_collider>(item.size);
        break;
    case engine::shape_kind::sphere:
        o.add_component<engine::sphere_collider>(item.radius);
        break;
    case engine::shape_kind::capsule:
        o.add_component<engine::capsule_collider>(item.radius, item.height);
        break;
    case engine::shape_kind::height_field: // the comparison scenes hold no terrain
        break;
    }
    if (mass > 0 || kinematic) {
        auto& b = o.add_component<engine::rigid_body>();
        if (mass > 0) b.set_mass(mass);
        b.set_kinematic(kinematic);
    }
    return o;
}

} // namespace bench
