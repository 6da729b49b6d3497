#pragma once
// The colliders and rigid bodies filed in one physics world, their shapes as last placed, which body each collider
// belongs to, and the broad phase over their bounds. Slots are reused; nothing here outlives its component: entries
// hold handles and are filed while their component is active and enabled.
#include <cstdint>
#include <vector>

#include "engine/core/handle.h"
#include "engine/physics/broad_phase.h"
#include "engine/physics/physics_slot.h"
#include "engine/physics/shape.h"

namespace engine {

class collider;
class rigid_body;

struct collider_entry {
    handle<collider> ref;
    std::uint64_t serial = 0;
    bool filed = false;
    bool trigger = false;
    bool mover = false; // a character controller: pairs with triggers like a body
    int layer = 0;
    std::int32_t body = -1;          // body slot, -1 while static
    std::uint64_t parent_serial = 0; // the object's parent when the body was looked up
    world_shape shape;
    pose relative; // the collider object's pose in its body's frame (position, rotation) and its world scale
};

struct body_entry {
    handle<rigid_body> ref;
    std::uint64_t serial = 0;
    bool filed = false;
    bool mass_dirty = true;
};

class physics_registry {
public:
    explicit physics_registry(std::uint64_t world_serial) : world_serial_(world_serial) {}

    void file(collider& c);
    void unfile(collider& c);
    void file(rigid_body& b);
    void unfile(rigid_body& b);
    // A filed collider's shape values or trigger flag changed.
    void collider_changed(collider& c);

    // Reads every filed collider's shape, layer and trigger flag from its transform, and the bodies they belong to.
    void sync();
    // Places one collider for the given world pose of its object; with keep_relative its pose in its body's frame
    // stays (the body itself is what moved).
    void place(std::uint32_t slot, const collider& c, const pose& p, bool keep_relative = false);
    // Rebuilds the broad phase if a collider left its cells.
    void ensure_grid();
    void set_cell_size(float metres);
    void wake_all();

    std::vector<collider_entry>& colliders() { return colliders_; }
    const std::vector<collider_entry>& colliders() const { return colliders_; }
    std::vector<body_entry>& bodies() { return bodies_; }
    const std::vector<aabb>& boxes() const { return boxes_; }
    const std::vector<std::uint8_t>& usable() const { return usable_; }
    broad_phase& grid() { return grid_; }
    std::uint64_t world_serial() const { return world_serial_; }
    std::size_t collider_count() const { return colliders_.size() - free_colliders_.size(); }
    std::size_t body_count() const { return bodies_.size() - free_bodies_.size(); }
    rigid_body* body_of(const collider_entry& e) const;

private:
    bool mine(const physics_slot& s) const;
    void resolve_body(std::uint32_t slot, collider& c);
    void update_mass_properties();
    static pose pose_of(const collider& c);

    std::uint64_t world_serial_;
    std::vector<collider_entry> colliders_;
    std::vector<aabb> boxes_;          // per collider slot
    std::vector<std::uint8_t> usable_; // per collider slot: alive and with finite bounds
    std::vector<std::uint32_t> free_colliders_;
    std::vector<body_entry> bodies_;
    std::vector<std::uint32_t> free_bodies_;
    struct mass_sums {
        float volume = 0;
        vec3 weighted; // centres times volumes
        aabb box{};
        bool any = false;
    };
    std::vector<mass_sums> mass_scratch_;
    broad_phase grid_;
    bool grid_dirty_ = true;
    bool attachments_dirty_ = false;
    bool masses_dirty_ = false;
};

} // namespace engine
