/*
 * Keeps components in numbered slots and derives from them the world shapes, bounds and body mass
 * values that the physics works on. Changes raise flags so that costly work is done once, later:
 * sync settles attachments and masses, ensure_grid rebuilds the grid. Order matters: a collider's
 * body is looked up before the collider is placed, since placing records its pose relative to that
 * body, and the mass pass reads those relative poses last. Filing and unfiling also wake the filed
 * bodies, so that none sleeps through a change around it.
 */
#include "engine/physics/physics_registry.h"

#include <cassert>

#include "engine/core/scene_object.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"

namespace engine {

// The world serial is checked as well as the index, because an index left from another physics
// world could point at an unrelated entry here.
bool physics_registry::mine(const physics_slot& s) const { return s.filed() && s.world_serial == world_serial_; }

pose physics_registry::pose_of(const collider& c) {
    const engine::transform& t = c.transform();
    return {t.position(), t.rotation(), t.lossy_scale()};
}

// Filing a collider already filed here does nothing. colliders_, boxes_ and usable_ grow together,
// so one slot number indexes all three; the slot freed last is reused first.
void physics_registry::file(collider& c) {
    if (mine(c.slot_)) return;
    std::uint32_t slot;
    if (!free_colliders_.empty()) {
        slot = free_colliders_.back();
        free_colliders_.pop_back();
    } else {
        slot = static_cast<std::uint32_t>(colliders_.size());
        colliders_.emplace_back();
        boxes_.emplace_back();
        usable_.push_back(0);
    }
    c.slot_ = {world_serial_, slot};
    // Taken only after the vectors have grown, because emplace_back may move the entries and leave
    // an earlier reference dangling.
    collider_entry& e = colliders_[slot];
    e = collider_entry{};
    e.ref = handle<collider>(c);
    e.serial = c.creation_serial();
    e.filed = true;
    e.trigger = c.is_trigger();
    e.mover = c.moves_itself();
    e.layer = c.layer();
    resolve_body(slot, c);
    place(slot, c, pose_of(c));
    grid_dirty_ = true; // a new slot (or a reused one) is not in the grid's cells yet
    wake_all();
}

void physics_registry::unfile(collider& c) {
    if (!mine(c.slot_)) {
        c.slot_.clear();
        return;
    }
    const std::uint32_t slot = c.slot_.index;
    collider_entry& e = colliders_[slot];
    // Must come before the entry is reset: afterwards the body is no longer known, and it would
    // keep mass values that still count this collider.
    if (e.body >= 0) {
        bodies_[static_cast<std::size_t>(e.body)].mass_dirty = true;
        masses_dirty_ = true;
    }
    e = collider_entry{};
    usable_[slot] = 0;
    free_colliders_.push_back(slot);
    c.slot_.clear();
    wake_all();
}

void physics_registry::file(rigid_body& b) {
    if (mine(b.slot_)) return;
    std::uint32_t slot;
    if (!free_bodies_.empty()) {
        slot = free_bodies_.back();
        free_bodies_.pop_back();
    } else {
        slot = static_cast<std::uint32_t>(bodies_.size());
        bodies_.emplace_back();
    }
    b.slot_ = {world_serial_, slot};
    bodies_[slot] = body_entry{handle<rigid_body>(b), b.creation_serial(), true, true};
    attachments_dirty_ = true;
    masses_dirty_ = true;
    wake_all();
}

void physics_registry::unfile(rigid_body& b) {
    if (!mine(b.slot_)) {
        b.slot_.clear();
        return;
    }
    const std::uint32_t slot = b.slot_.index;
    bodies_[slot] = body_entry{};
    free_bodies_.push_back(slot);
    b.slot_.clear();
    // Its colliders turn static at once, so that queries stop naming a body that is off.
    for (collider_entry& e : colliders_)
        if (e.filed && e.body == static_cast<std::int32_t>(slot)) e.body = -1;
    // Makes the next sync look bodies up again, as a collider just turned static may belong to
    // another filed body.
    attachments_dirty_ = true;
    wake_all();
}

// Leaves layer and attachment alone and wakes nothing. The body's mass is marked even when only
// the trigger flag changed, because triggers add no mass.
void physics_registry::collider_changed(collider& c) {
    if (!mine(c.slot_)) return;
    const std::uint32_t slot = c.slot_.index;
    collider_entry& e = colliders_[slot];
    e.trigger = c.is_trigger();
    place(slot, c, pose_of(c));
    if (e.body >= 0) {
        bodies_[static_cast<std::size_t>(e.body)].mass_dirty = true;
        masses_dirty_ = true;
    }
}

rigid_body* physics_registry::body_of(const collider_entry& e) const {
    return e.body >= 0 ? bodies_[static_cast<std::size_t>(e.body)].ref.get() : nullptr;
}

void physics_registry::resolve_body(std::uint32_t slot, collider& c) {
    collider_entry& e = colliders_[slot];
    const scene_object* parent = c.object().parent();
    e.parent_serial = parent != nullptr ? parent->id().serial : 0;
    const std::int32_t before = e.body;
    e.body = -1;
    // A body that is found but not filed in this world does not count, and the collider stays
    // static.
    if (rigid_body* b = c.object().get_component_in_parent<rigid_body>(true))
        if (mine(b->slot_) && bodies_[b->slot_.index].filed) e.body = static_cast<std::int32_t>(b->slot_.index);
    if (before != e.body) {
        // Both the body left and the body joined need new mass values; going from slot 2 to -1
        // marks only body 2.
        for (std::int32_t i : {before, e.body})
            if (i >= 0) bodies_[static_cast<std::size_t>(i)].mass_dirty = true;
        masses_dirty_ = true;
    }
}

void physics_registry::place(std::uint32_t slot, const collider& c, const pose& p, bool keep_relative) {
    collider_entry& e = colliders_[slot];
    e.shape = c.shape_at(p);
    const aabb box = e.shape.bounds();
    const bool ok = box.finite();
    const bool was = usable_[slot] != 0;
    const aabb& old = boxes_[slot];
    const bool same = old.lo.x == box.lo.x && old.lo.y == box.lo.y && old.lo.z == box.lo.z && old.hi.x == box.hi.x &&
                      old.hi.y == box.hi.y && old.hi.z == box.hi.z;
    // The grid needs a rebuild when the slot becomes usable or stops being so, or when its box no
    // longer fits its cells. An unchanged box skips the still_fits test.
    if (!grid_dirty_ && (ok != was || (ok && !same && !grid_.still_fits(slot, box)))) grid_dirty_ = true;
    boxes_[slot] = box;
    usable_[slot] = ok ? 1 : 0;
    if (e.body >= 0 && !keep_relative) {
        if (const rigid_body* b = bodies_[static_cast<std::size_t>(e.body)].ref.get()) {
            const engine::transform& bt = b->transform();
            // The inverse rotation turns world offsets into the body's frame: an unrotated body at
            // (10, 0, 0) and a collider at (12, 0, 0) give a relative position of (2, 0, 0).
            const quat inv = bt.rotation().inverse();
            e.relative = {inv * (p.position - bt.position()), (inv * p.rotation).normalized(), p.scale};
        }
    }
}

void physics_registry::sync() {
    const bool re_resolve = attachments_dirty_;
    attachments_dirty_ = false;
    for (std::uint32_t slot = 0; slot < colliders_.size(); ++slot) {
        collider_entry& e = colliders_[slot];
        if (!e.filed) continue;
        collider* c = e.ref.get();
        if (c == nullptr) { // destroyed, unfiled at its destruction step
            if (usable_[slot] != 0) grid_dirty_ = true;
            usable_[slot] = 0;
            continue;
        }
        e.layer = c->layer();
        e.trigger = c->is_trigger();
        const scene_object* parent = c->object().parent();
        // Unless every attachment is in doubt, the body is looked up again only when the direct
        // parent changed; serial 0 means no parent.
        if (re_resolve || (parent != nullptr ? parent->id().serial : 0) != e.parent_serial) resolve_body(slot, *c);
        place(slot, *c, pose_of(*c));
    }
    if (masses_dirty_) update_mass_properties();
}

void physics_registry::update_mass_properties() {
    masses_dirty_ = false;
    // One pass over the colliders serves every body that changed.
    std::vector<mass_sums>& acc = mass_scratch_;
    acc.assign(bodies_.size(), mass_sums{});
    for (const collider_entry& e : colliders_) {
        if (!e.filed || e.body < 0 || e.trigger) continue;
        const auto bi = static_cast<std::size_t>(e.body);
        if (!bodies_[bi].mass_dirty) continue;
        const collider* c = e.ref.get();
        if (c == nullptr) continue;
        // Measured at the relative pose, so the sums are in the body's frame wherever the body
        // stands.
        const world_shape local = c->shape_at(e.relative);
        const float v = local.volume();
        mass_sums& s = acc[bi];
        s.volume += v;
        s.weighted += local.centre * v;
        const aabb b = local.bounds();
        s.box = s.any ? s.box.merged(b) : b;
        s.any = true;
    }
    for (std::size_t i = 0; i < bodies_.size(); ++i) {
        body_entry& be = bodies_[i];
        if (!be.filed || !be.mass_dirty) continue;
        be.mass_dirty = false;
        rigid_body* b = be.ref.get();
        if (b == nullptr) continue;
        const mass_sums& s = acc[i];
        // Centres are weighted by volume: volumes 1 and 3 at x = 0 and x = 4 give 12 / 4 = 3. With
        // no volume the middle of the merged box serves, and with no solid collider the body's
        // origin.
        b->auto_centre_ = s.volume > 0 ? s.weighted / s.volume : (s.any ? (s.box.lo + s.box.hi) * 0.5f : vec3{});
        if (s.any) {
            // Inertia per unit of mass of a solid box with half extents e, whatever the real
            // shapes are. Half extents of 0.5 give (0.25 + 0.25) / 3 = 1/6 on each axis.
            const vec3 e = (s.box.hi - s.box.lo) * 0.5f;
            vec3 unit{(e.y * e.y + e.z * e.z) / 3.0f, (e.x * e.x + e.z * e.z) / 3.0f, (e.x * e.x + e.y * e.y) / 3.0f};
            // A box that is thin in two directions would have almost no inertia about its long
            // axis, so each value is kept at 1e-6 or more. The negated test catches NaN too.
            for (std::size_t k = 0; k < 3; ++k)
                if (!(unit[k] > 1e-6f)) unit[k] = 1e-6f;
            b->unit_inertia_ = unit;
        } else {
            // Without a solid collider the body turns like a cube with sides of 1 m.
            b->unit_inertia_ = {1.0f / 6.0f, 1.0f / 6.0f, 1.0f / 6.0f};
        }
    }
}

void physics_registry::ensure_grid() {
    if (!grid_dirty_) return;
    grid_dirty_ = false;
    grid_.rebuild(boxes_, usable_);
}

void physics_registry::set_cell_size(float metres) {
    const float before = grid_.cell_size();
    grid_.set_cell_size(metres);
    // Compares the size the grid holds before and after, so a call that leaves it unchanged costs
    // no rebuild.
    if (grid_.cell_size() != before) grid_dirty_ = true;
}

void physics_registry::wake_all() {
    for (body_entry& be : bodies_)
        if (be.filed)
            if (rigid_body* b = be.ref.get()) b->wake();
}

} // namespace engine
