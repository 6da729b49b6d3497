#pragma once
// The colliders and rigid bodies filed in one physics world, their shapes as last placed, which body each collider
// belongs to, and the broad phase over their bounds. Slots are reused; nothing here outlives its component: entries
// hold handles and are filed while their component is active and enabled.
//
// Cost follows what changes. The transforms of filed colliders and bodies are followed (engine/core/pose_journal.h):
// refresh() re-places only the colliders whose transforms (or layers) changed since the last one. Colliders are
// kept in two grids: `resting` for static colliders and those of sleeping bodies, `moving` for those of awake and
// kinematic bodies; a body's colliders change grid when it falls asleep or wakes. Switching a collider or body on or
// off wakes the sleeping bodies touching its bounds, at the next refresh. Trigger colliders are also kept in a third
// grid of their own, so that solid colliders look for trigger pairs among triggers only. A body's activity changes
// (sleep, wake) are applied at fixed points (refresh and apply_activity), never while the grids are being walked.
#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/pose_journal.h"
#include "engine/physics/detail/broad_phase.h"
#include "engine/physics/physics_slot.h"
#include "engine/physics/shape.h"

namespace engine {

class collider;
class rigid_body;
class transform;

inline constexpr std::uint32_t no_slot = 0xffffffffu;

enum class grid_kind : std::uint8_t { none, resting, moving };

// Two grids queried as one broad phase (each collider is in one of them).
class collider_grids {
public:
    collider_grids(broad_phase& first, broad_phase& second) : first_(&first), second_(&second) {}
    // Calls visit(slot) for every collider that may overlap the box.
    template <class F>
    void query_box(const aabb& box, F&& visit) {
        first_->query_box(box, visit);
        second_->query_box(box, visit);
    }
    // Walks both along the ray (see broad_phase::query_ray); visit narrows the distance.
    template <class F>
    void query_ray(vec3 origin, vec3 direction, float max_distance, float inflate, F&& visit) {
        float limit = max_distance;
        auto narrowing = [&](std::uint32_t slot) -> float {
            const float l = visit(slot);
            limit = l < limit ? l : limit;
            return limit;
        };
        first_->query_ray(origin, direction, limit, inflate, narrowing);
        if (second_->size() > 0) second_->query_ray(origin, direction, limit, inflate, narrowing);
    }

private:
    broad_phase* first_;
    broad_phase* second_;
};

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
    std::uint32_t version = 0; // bumped at every placement: kept pairs of older versions are stale
    bool settled = false;      // resting, and its pairs were found at rest: they are kept from step to step
    bool listed = false;       // in the unsettled list
    grid_kind grid = grid_kind::none;
    bool in_resting_bodies = false;
    std::uint32_t follow = no_slot;         // its transform's follow record
    std::uint32_t next_on_follow = no_slot; // the next collider on the same transform
    std::uint32_t next_in_body = no_slot;   // the next collider of the same body
};

struct body_entry {
    handle<rigid_body> ref;
    std::uint64_t serial = 0;
    bool filed = false;
    bool mass_dirty = true;
    bool queued = false; // its activity is re-read at the next fixed point
    std::uint32_t first_collider = no_slot;
    std::uint32_t follow = no_slot;
    std::uint32_t active_index = no_slot; // in active_bodies() while awake or kinematic
};

class physics_registry {
public:
    explicit physics_registry(std::uint64_t world_serial) : world_serial_(world_serial) {}
    ~physics_registry();
    physics_registry(const physics_registry&) = delete;
    physics_registry& operator=(const physics_registry&) = delete;

    void file(collider& c);
    void unfile(collider& c);
    void file(rigid_body& b);
    void unfile(rigid_body& b);
    // A filed collider's shape values or trigger flag changed.
    void collider_changed(collider& c);
    // A filed body fell asleep or woke up by a call (applied at the next fixed point).
    void activity_changed(rigid_body& b);

    // Re-reads what changed since the last refresh: moved transforms and layers, then as refresh_filing().
    void refresh();
    // Attachments of bodies switched on, masses, activity and the wake-ups of switched colliders; then keeps the
    // grids in shape. Cheap when nothing changed: queries call it every time.
    void refresh_filing();
    // Applies the activity changes gathered since the last fixed point.
    void apply_activity();
    void maintain_grids();
    // Places one collider for the given world pose of its object; with keep_relative its pose in its body's frame
    // stays (the body itself is what moved).
    void place(std::uint32_t slot, const collider& c, const pose& p, bool keep_relative = false);
    void set_cell_size(float metres);
    void wake_all();
    // Marks every resting collider unsettled, so that its pairs are looked for again (the layer matrix changed).
    void unsettle_all();
    // The physics wrote a body's transform itself: no refresh needed for that write.
    void wrote_pose(rigid_body& b);
    // A collider that moves itself (a character controller) wrote its transform and was placed again at once: no
    // refresh needed for that write either, when the transform carries nothing else to re-read (no other collider,
    // no body, the same layer and parent).
    void placed_itself(collider& c);

    std::vector<collider_entry>& colliders() { return colliders_; }
    const std::vector<collider_entry>& colliders() const { return colliders_; }
    // The collider's slot here, or no_slot when it is not filed in this registry.
    std::uint32_t slot_of(const collider& c) const;
    std::vector<body_entry>& bodies() { return bodies_; }
    const std::vector<aabb>& boxes() const { return boxes_; }
    const std::vector<std::uint8_t>& usable() const { return usable_; }
    std::span<const std::uint32_t> active_bodies() const { return active_; }
    // Character controllers' colliders: they move themselves, so they look for their trigger pairs every step.
    std::span<const std::uint32_t> movers() const { return movers_; }
    // Resting colliders whose pairs must be looked for again this step.
    std::span<const std::uint32_t> unsettled() const { return unsettled_; }
    // Collider slots placed, filed, unfiled or given another body since clear_replaced(), each once, in order:
    // their pairs kept from before are stale.
    std::span<const std::uint32_t> replaced() const { return replaced_; }
    void clear_replaced();
    void settle(std::span<const std::uint32_t> slots);
    broad_phase& resting() { return resting_; }
    broad_phase& moving() { return moving_; }
    // Every trigger collider again (they are in resting or moving as well), for the pairs of solid colliders.
    broad_phase& triggers() { return triggers_; }
    // The resting and moving grids as one, for queries over every collider.
    collider_grids grid() { return collider_grids(resting_, moving_); }
    std::uint64_t world_serial() const { return world_serial_; }
    std::size_t collider_count() const { return colliders_.size() - free_colliders_.size(); }
    std::size_t body_count() const { return bodies_.size() - free_bodies_.size(); }
    rigid_body* body_of(const collider_entry& e) const;
    bool body_active(std::int32_t body) const {
        return body >= 0 && bodies_[static_cast<std::size_t>(body)].active_index != no_slot;
    }

private:
    struct follow_entry {
        transform* followed = nullptr;
        std::uint32_t users = 0;
        std::uint32_t first_collider = no_slot;
        std::int32_t body = -1;
    };
    struct mass_sums {
        float volume = 0;
        vec3 weighted; // centres times volumes
        aabb box{};
        bool any = false;
    };

    bool mine(const physics_slot& s) const;
    std::uint32_t follow(transform& t);
    void unfollow(std::uint32_t f);
    void link_body(std::uint32_t slot, std::int32_t body);
    void unlink_body(std::uint32_t slot);
    void resolve_body(std::uint32_t slot, collider& c);
    void mass_changed(std::int32_t body);
    void update_mass_properties();
    void queue_activity(std::uint32_t body);
    void drop_active(body_entry& be);
    void queue_region(std::uint32_t slot, bool wake);
    void visit_regions();
    void unsettle(std::uint32_t slot);
    void regrid(std::uint32_t slot);
    void replace(std::uint32_t slot); // a new version of its entry
    void note_replaced(std::uint32_t slot);
    void read_changes();
    void attach_below(std::uint32_t body);
    static pose pose_of(const collider& c);

    std::uint64_t world_serial_;
    std::vector<collider_entry> colliders_;
    std::vector<aabb> boxes_;          // per collider slot
    std::vector<std::uint8_t> usable_; // per collider slot: alive and with finite bounds
    std::vector<std::uint32_t> free_colliders_;
    std::vector<body_entry> bodies_;
    std::vector<std::uint32_t> free_bodies_;
    std::vector<std::uint32_t> active_;         // awake or kinematic bodies
    std::vector<std::uint32_t> activity_queue_; // bodies whose activity is re-read
    std::vector<std::uint32_t> attach_queue_;   // bodies switched on: colliders below them attach
    std::vector<std::uint32_t> mass_queue_;     // bodies whose mass properties are read again
    struct region {
        aabb box;
        bool wake; // wake the sleeping bodies touching it, else only look for their pairs again
    };
    std::vector<region> region_queue_; // bounds of colliders switched on or off, or static ones moved
    std::vector<std::uint32_t> unsettled_;
    std::vector<std::uint32_t> replaced_;
    std::vector<std::uint8_t> replaced_flags_; // per collider slot: in replaced_
    std::vector<std::uint32_t> movers_; // collider slots, in filing order
    std::vector<follow_entry> follows_;
    std::vector<std::uint32_t> free_follows_;
    pose_journal journal_;
    std::vector<mass_sums> mass_scratch_;
    std::vector<collider*> subtree_scratch_;
    broad_phase resting_;
    // The resting colliders that belong to a body (the only ones a region can wake or unsettle), so that the
    // regions of moved static colliders do not visit every static collider of the level.
    broad_phase resting_bodies_;
    broad_phase moving_;
    broad_phase triggers_;
};

} // namespace engine
