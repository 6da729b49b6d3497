/*
 * Turns changes to collider and rigid body components into slot entries, grid membership and
 * queued follow-up work. file, unfile and collider_changed update the entry at once, but leave
 * attachments, masses, activity and disturbed regions in queues. refresh first reads the transform
 * journal, then refresh_filing drains those queues in an order where each stage may feed the later
 * ones. A collider's shape reaches boxes_ and usable_ through place, and regrid then derives from
 * them, and from the body's activity, which grids hold the slot. colliders_, boxes_, usable_ and
 * replaced_flags_ share one index, and colliders are chained by slot number into one list per
 * followed transform and one per body.
 */
#include "engine/physics/detail/physics_registry.h"

#include <cassert>

#include "engine/core/scene_object.h"
#include "engine/physics/detail/make_room.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"

namespace engine {

// Records with users left are the ones that still point at a transform; unfollow(f) has already
// released the others and reset their pointer to null.
physics_registry::~physics_registry() {
    // Followed transforms are still in memory, objects destroyed this frame included: their colliders and bodies
    // unfile (and unfollow) in their destruction step, before the memory goes.
    for (follow_entry& f : follows_)
        if (f.users > 0) f.followed->unfollow();
}

namespace {
// A free slot, or a new one at the end of the list.
template <class E>
std::uint32_t take_slot(std::vector<std::uint32_t>& free, std::vector<E>& entries) {
    // Reuse is last in, first out: with five entries and free slots {1, 3}, three calls return 3,
    // 1 and then 5. A reused entry keeps its old contents, so the caller has to reset it.
    if (free.empty()) {
        // Growing may move the whole vector, so references into it must be taken after this call,
        // as both file methods do.
        entries.emplace_back();
        return static_cast<std::uint32_t>(entries.size() - 1);
    }
    const std::uint32_t slot = free.back();
    free.pop_back();
    return slot;
}
} // namespace

// The index alone proves nothing, since another world's registry numbers its slots from 0 too; the
// world serial tells them apart.
bool physics_registry::mine(const physics_slot& s) const { return s.filed() && s.world_serial == world_serial_; }

std::uint32_t physics_registry::slot_of(const collider& c) const { return mine(c.slot_) ? c.slot_.index : no_slot; }

pose physics_registry::pose_of(const collider& c) {
    const engine::transform& t = c.transform();
    return {t.position(), t.rotation(), t.lossy_scale()};
}

// ---- following transforms ----------------------------------------------------------------------------------------

std::uint32_t physics_registry::follow(transform& t) {
    // Ours when its tag names our record of it (a transform is followed by one physics world at a time).
    std::uint32_t f = t.followed() ? t.follow_tag() : no_slot;
    // A tag may come from another registry, so it counts only if it is in range and names a record
    // in use for this very transform. Otherwise a new record is made and the transform is tagged
    // with it.
    if (f == no_slot || f >= follows_.size() || follows_[f].followed != &t || follows_[f].users == 0) {
        f = take_slot(free_follows_, follows_);
        follows_[f] = follow_entry{&t, 0, no_slot, -1};
        t.follow(journal_, f);
    }
    // One user per collider or body on the transform: an object with two colliders and a body has
    // users == 3, and the record is freed when the third is unfiled.
    ++follows_[f].users;
    return f;
}

// The last user resets the record, list head and body index included, so callers take their
// collider or body off it before calling this.
void physics_registry::unfollow(std::uint32_t f) {
    follow_entry& fe = follows_[f];
    if (--fe.users > 0) return;
    fe.followed->unfollow();
    fe = follow_entry{};
    free_follows_.push_back(f);
}

// ---- filing ------------------------------------------------------------------------------------------------------

void physics_registry::file(collider& c) {
    if (mine(c.slot_)) return;
    const std::uint32_t slot = take_slot(free_colliders_, colliders_);
    // The per-slot arrays must reach the new slot before note_replaced, queue_region and place
    // index them.
    boxes_.resize(colliders_.size());
    usable_.resize(colliders_.size(), 0);
    replaced_flags_.resize(colliders_.size(), 0);
    c.slot_ = {world_serial_, slot};
    collider_entry& e = colliders_[slot];
    // The reset below would put the version back to 0, where it could match a pair kept from the
    // slot's earlier use. It is carried over instead: a slot at 4 goes to 5 when unfiled and to 6
    // when filed again, before place raises it further.
    const std::uint32_t version = e.version;
    e = collider_entry{};
    e.version = version + 1; // pairs kept for the slot's last user are stale
    note_replaced(slot);
    e.ref = handle<collider>(c);
    e.serial = c.creation_serial();
    e.filed = true;
    e.trigger = c.is_trigger();
    e.mover = c.moves_itself();
    if (e.mover) movers_.push_back(slot);
    e.layer = c.layer();
    e.follow = follow(c.transform());
    follow_entry& fe = follows_[e.follow];
    // Pushed at the front of the transform's list, so read_changes reaches every collider on an
    // object from a single journal record.
    e.next_on_follow = fe.first_collider;
    fe.first_collider = slot;
    usable_[slot] = 0;
    // The order matters: place needs the body to work out the relative pose and the grid, and
    // queue_region needs the bounds that place writes.
    resolve_body(slot, c);
    place(slot, c, pose_of(c));
    queue_region(slot, true);
}

void physics_registry::unfile(collider& c) {
    if (!mine(c.slot_)) {
        c.slot_.clear();
        return;
    }
    const std::uint32_t slot = c.slot_.index;
    collider_entry& e = colliders_[slot];
    // Has to come before usable_ is cleared, as queue_region skips unusable slots. The region
    // holds a copy of the box, so the slot can be reused before the region is visited.
    queue_region(slot, true);
    // Also queues the body's mass, which is to be summed without this collider.
    unlink_body(slot);
    // Off the follow record's list.
    follow_entry& fe = follows_[e.follow];
    // Walks the links rather than the entries, so that removing the head and removing a later
    // entry are the same write.
    for (std::uint32_t* at = &fe.first_collider; *at != no_slot; at = &colliders_[*at].next_on_follow)
        if (*at == slot) {
            *at = e.next_on_follow;
            break;
        }
    unfollow(e.follow);
    if (e.mover) std::erase(movers_, slot);
    if (e.grid == grid_kind::resting) resting_.remove(slot);
    if (e.in_resting_bodies) resting_bodies_.remove(slot);
    if (e.grid == grid_kind::moving) moving_.remove(slot);
    triggers_.remove(slot);
    const std::uint32_t version = e.version;
    e = collider_entry{};
    e.version = version + 1;
    note_replaced(slot);
    usable_[slot] = 0;
    free_colliders_.push_back(slot);
    c.slot_.clear();
}

void physics_registry::file(rigid_body& b) {
    if (mine(b.slot_)) return;
    const std::uint32_t slot = take_slot(free_bodies_, bodies_);
    b.slot_ = {world_serial_, slot};
    body_entry& be = bodies_[slot];
    be = body_entry{};
    be.ref = handle<rigid_body>(b);
    be.serial = b.creation_serial();
    be.filed = true;
    // The default is true, which mass_changed takes to mean already queued; it must be false for
    // the call below to queue the body.
    be.mass_dirty = false;
    be.follow = follow(b.transform());
    follows_[be.follow].body = static_cast<std::int32_t>(slot);
    // Colliders below the body are not searched here; attach_below does it at the next
    // refresh_filing. A body unfiled before then is skipped there.
    attach_queue_.push_back(slot);
    mass_changed(static_cast<std::int32_t>(slot));
    queue_activity(slot);
}

void physics_registry::unfile(rigid_body& b) {
    if (!mine(b.slot_)) {
        b.slot_.clear();
        return;
    }
    const std::uint32_t slot = b.slot_.index;
    body_entry& be = bodies_[slot];
    // Must run while active_index is still known: the reset further down would forget it and leave
    // the slot in active_.
    drop_active(be);
    // Its colliders turn static at once, so that queries stop naming a body that is off.
    for (std::uint32_t s = be.first_collider; s != no_slot;) {
        collider_entry& e = colliders_[s];
        // Read before the link is cleared below, or the walk would end after the first collider.
        const std::uint32_t next = e.next_in_body;
        e.body = -1;
        e.next_in_body = no_slot;
        replace(s);
        queue_region(s, true);
        regrid(s);
        s = next;
    }
    follows_[be.follow].body = -1;
    unfollow(be.follow);
    be = body_entry{};
    free_bodies_.push_back(slot);
    b.slot_.clear();
}

void physics_registry::collider_changed(collider& c) {
    if (!mine(c.slot_)) return;
    const std::uint32_t slot = c.slot_.index;
    collider_entry& e = colliders_[slot];
    // Turned into a trigger or back: what rests on it, or it on what, may have to move now, as when it is switched
    // off or on. A mere reshape only has the contacts around it looked at again.
    const bool wake = e.trigger != c.is_trigger();
    e.trigger = c.is_trigger();
    // Queued on both sides of place: this call takes the old bounds and the one after it the new
    // ones, so neighbours of a shape that shrank or grew are both reached.
    queue_region(slot, wake);
    place(slot, c, pose_of(c));
    queue_region(slot, wake);
    mass_changed(e.body);
    // Its own body wakes whatever changed: a sleeping body would hold on to a shape it no longer has.
    if (rigid_body* b = body_of(e)) b->wake();
}

void physics_registry::activity_changed(rigid_body& b) {
    if (mine(b.slot_)) queue_activity(b.slot_.index);
}

rigid_body* physics_registry::body_of(const collider_entry& e) const {
    return e.body >= 0 ? bodies_[static_cast<std::size_t>(e.body)].ref.get() : nullptr;
}

// ---- bodies and their colliders ----------------------------------------------------------------------------------

void physics_registry::link_body(std::uint32_t slot, std::int32_t body) {
    collider_entry& e = colliders_[slot];
    e.body = body;
    if (body < 0) return;
    body_entry& be = bodies_[static_cast<std::size_t>(body)];
    e.next_in_body = be.first_collider;
    be.first_collider = slot;
}

void physics_registry::unlink_body(std::uint32_t slot) {
    collider_entry& e = colliders_[slot];
    if (e.body < 0) return;
    mass_changed(e.body);
    body_entry& be = bodies_[static_cast<std::size_t>(e.body)];
    for (std::uint32_t* at = &be.first_collider; *at != no_slot; at = &colliders_[*at].next_in_body)
        if (*at == slot) {
            *at = e.next_in_body;
            break;
        }
    e.next_in_body = no_slot;
    e.body = -1;
}

// Looks up the body again and moves the collider between lists if it changed. Both the old and the
// new body get their masses queued, the old one through unlink_body. The relative pose is not
// updated here, so callers follow up with place.
void physics_registry::resolve_body(std::uint32_t slot, collider& c) {
    collider_entry& e = colliders_[slot];
    const scene_object* parent = c.object().parent();
    e.parent_serial = parent != nullptr ? parent->id().serial : 0;
    std::int32_t now = -1;
    // A body that is found but not filed in this world does not count; the collider then stays
    // static until attach_below runs for that body.
    if (rigid_body* b = c.object().get_component_in_parent<rigid_body>(true))
        if (mine(b->slot_) && bodies_[b->slot_.index].filed) now = static_cast<std::int32_t>(b->slot_.index);
    if (now == e.body) return;
    unlink_body(slot);
    link_body(slot, now);
    mass_changed(now);
    replace(slot);
    // While the collider is being filed it is in no grid yet and has no bounds; the place that
    // follows puts it in one.
    if (e.grid != grid_kind::none) regrid(slot);
}

void physics_registry::attach_below(std::uint32_t body) {
    body_entry& be = bodies_[body];
    rigid_body* b = be.ref.get();
    if (!be.filed || b == nullptr) return;
    subtree_scratch_.clear();
    b->object().collect_in_children(subtree_scratch_, true);
    for (collider* c : subtree_scratch_) {
        if (!mine(c->slot_)) continue;
        const std::uint32_t slot = c->slot_.index;
        const std::int32_t before = colliders_[slot].body;
        resolve_body(slot, *c);
        // Colliders whose body stays the same, such as those that resolve to another body further
        // down, are neither placed again nor wake their surroundings.
        if (colliders_[slot].body == before) continue;
        place(slot, *c, pose_of(*c));
        queue_region(slot, true);
    }
}

void physics_registry::mass_changed(std::int32_t body) {
    if (body < 0) return;
    body_entry& be = bodies_[static_cast<std::size_t>(body)];
    // The flag keeps a body in the queue once, however many of its colliders change between two
    // updates.
    if (be.mass_dirty || !be.filed) return;
    be.mass_dirty = true;
    mass_queue_.push_back(static_cast<std::uint32_t>(body));
}

void physics_registry::update_mass_properties() {
    for (std::uint32_t i : mass_queue_) {
        body_entry& be = bodies_[i];
        // A slot can be in the queue twice if it was unfiled and filed again; the first pass
        // clears mass_dirty and the second stops here.
        if (!be.filed || !be.mass_dirty) continue;
        be.mass_dirty = false;
        rigid_body* b = be.ref.get();
        if (b == nullptr) continue;
        mass_sums s;
        for (std::uint32_t slot = be.first_collider; slot != no_slot; slot = colliders_[slot].next_in_body) {
            const collider_entry& e = colliders_[slot];
            // Triggers add no mass. A body with nothing but triggers is treated like one with no
            // colliders: centre at its origin and the default inertia below.
            if (e.trigger) continue;
            const collider* c = e.ref.get();
            if (c == nullptr) continue;
            // The pose in the body's frame gives a shape in that frame, so the centre and the box
            // come out relative to the body.
            const world_shape local = c->shape_at(e.relative);
            const float v = local.volume();
            s.volume += v;
            s.weighted += local.centre * v;
            const aabb box = local.bounds();
            s.box = s.any ? s.box.merged(box) : box;
            s.any = true;
        }
        // The volume-weighted mean of the centres: volume 1 at x = 0 and volume 3 at x = 4 give 12
        // / 4 = 3. Shapes without volume fall back to the middle of their common box, which avoids
        // dividing by zero.
        b->auto_centre_ = s.volume > 0 ? s.weighted / s.volume : (s.any ? (s.box.lo + s.box.hi) * 0.5f : vec3{});
        if (s.any) {
            const vec3 e = (s.box.hi - s.box.lo) * 0.5f;
            // The inertia per unit of mass of a solid box with half extents e, taken over the box
            // around all solid shapes. Half extents of 0.5 give (0.25 + 0.25) / 3 = 1/6 on each
            // axis, the same as the default for a body without solid colliders.
            vec3 unit{(e.y * e.y + e.z * e.z) / 3.0f, (e.x * e.x + e.z * e.z) / 3.0f, (e.x * e.x + e.y * e.y) / 3.0f};
            // Flat or point-like bounds would give zero on some axis. The negated test also
            // catches NaN, which a plain less-than would let through.
            for (std::size_t k = 0; k < 3; ++k)
                if (!(unit[k] > 1e-6f)) unit[k] = 1e-6f;
            b->unit_inertia_ = unit;
        } else {
            b->unit_inertia_ = {1.0f / 6.0f, 1.0f / 6.0f, 1.0f / 6.0f};
        }
    }
    mass_queue_.clear();
}

// ---- activity ----------------------------------------------------------------------------------------------------

void physics_registry::queue_activity(std::uint32_t body) {
    body_entry& be = bodies_[body];
    if (be.queued) return;
    be.queued = true;
    activity_queue_.push_back(body);
}

// Compares what each queued body wants now with whether it is in active_, so a body that slept and
// woke since the last call costs nothing. Slots unfiled in the meantime come out as neither wanted
// nor active.
void physics_registry::apply_activity() {
    for (std::size_t k = 0; k < activity_queue_.size(); ++k) {
        const std::uint32_t i = activity_queue_[k];
        body_entry& be = bodies_[i];
        be.queued = false;
        const rigid_body* b = be.ref.get();
        const bool want = be.filed && b != nullptr && (b->kinematic_ || !b->sleeping_);
        const bool have = be.active_index != no_slot;
        if (want == have) continue;
        if (want) {
            be.active_index = static_cast<std::uint32_t>(active_.size());
            active_.push_back(i);
        } else {
            drop_active(be);
        }
        // The body's entry in active_ is already up to date here, and regrid reads it through
        // body_active to choose between the moving and resting grids.
        for (std::uint32_t s = be.first_collider; s != no_slot; s = colliders_[s].next_in_body) regrid(s);
    }
    activity_queue_.clear();
}

void physics_registry::drop_active(body_entry& be) {
    if (be.active_index == no_slot) return;
    const std::uint32_t at = be.active_index;
    // The last body fills the gap, so removal takes constant time but does not keep the order:
    // dropping index 1 of {4, 7, 9} leaves {4, 9}, with body 9 now at index 1.
    active_[at] = active_.back();
    bodies_[active_[at]].active_index = at;
    active_.pop_back();
    // Comes last because, when the body is itself the last one, the line that renumbers the moved
    // body has just written its old index back.
    be.active_index = no_slot;
}

void physics_registry::wake_all() {
    for (body_entry& be : bodies_)
        if (be.filed)
            if (rigid_body* b = be.ref.get()) b->wake();
}

// ---- settling ----------------------------------------------------------------------------------------------------

void physics_registry::unsettle(std::uint32_t slot) {
    collider_entry& e = colliders_[slot];
    // Cleared even if the slot is already listed, since it may have been marked settled while a
    // second listing of it was waiting.
    e.settled = false;
    if (e.listed) return;
    e.listed = true;
    unsettled_.push_back(slot);
}

// Static colliders without a body are left out, here as in regrid and visit_regions: the unsettled
// list holds resting colliders of bodies.
void physics_registry::unsettle_all() {
    for (std::uint32_t slot = 0; slot < colliders_.size(); ++slot)
        if (colliders_[slot].grid == grid_kind::resting && colliders_[slot].body >= 0) unsettle(slot);
}

void physics_registry::settle(std::span<const std::uint32_t> slots) {
    for (std::uint32_t slot : slots) {
        collider_entry& e = colliders_[slot];
        e.listed = false;
        // Checked again because the slot may have been unfiled, woken or detached from its body
        // since it was listed.
        e.settled = e.filed && e.grid == grid_kind::resting && e.body >= 0;
    }
    // The settled ones lead the list (the step took them from its front).
    unsettled_.erase(unsettled_.begin(), unsettled_.begin() + static_cast<std::ptrdiff_t>(slots.size()));
    // A slot unfiled and filed again can be listed twice. With {4, 7, 4} and the first two
    // settled, the loop above cleared the flag of 4, though it is still in the list.
    for (std::uint32_t slot : unsettled_) colliders_[slot].listed = true;
}

void physics_registry::queue_region(std::uint32_t slot, bool wake) {
    if (usable_[slot] != 0) region_queue_.push_back({boxes_[slot], wake});
}

void physics_registry::visit_regions() {
    for (const region& r : region_queue_) {
        resting_bodies_.query_box(r.box, [&](std::uint32_t slot) {
            const collider_entry& e = colliders_[slot];
            // The grid reports candidates that may lie outside the region, so the exact bounds
            // decide.
            if (e.body < 0 || !boxes_[slot].overlaps(r.box)) return;
            if (!r.wake) {
                // Touches flags and the unsettled list but no grid, so the walk in progress is not
                // disturbed.
                unsettle(slot);
                return;
            }
            if (rigid_body* b = bodies_[static_cast<std::size_t>(e.body)].ref.get())
                if (b->sleeping_) b->wake();
        });
    }
    region_queue_.clear();
}

// ---- placing -----------------------------------------------------------------------------------------------------

void physics_registry::regrid(std::uint32_t slot) {
    collider_entry& e = colliders_[slot];
    grid_kind target = grid_kind::none;
    // Non-finite bounds leave the collider in no grid at all until a later placement gives finite
    // ones.
    if (e.filed && usable_[slot] != 0) target = body_active(e.body) ? grid_kind::moving : grid_kind::resting;
    if (e.grid != target) {
        if (e.grid == grid_kind::resting) resting_.remove(slot);
        if (e.grid == grid_kind::moving) moving_.remove(slot);
        e.grid = target;
    }
    // Runs even when the grid stays the same, since the box may have moved within it.
    if (target == grid_kind::resting) resting_.update(slot, boxes_[slot]);
    if (target == grid_kind::moving) moving_.update(slot, boxes_[slot]);
    const bool with_body = target == grid_kind::resting && e.body >= 0;
    if (with_body) resting_bodies_.update(slot, boxes_[slot]);
    if (!with_body && e.in_resting_bodies) resting_bodies_.remove(slot);
    e.in_resting_bodies = with_body;
    if (target != grid_kind::none && e.trigger)
        triggers_.update(slot, boxes_[slot]);
    else
        triggers_.remove(slot);
    // Any placement or change of grid that ends at rest makes the collider look for its pairs
    // again, until settle marks it.
    if (target == grid_kind::resting && e.body >= 0) unsettle(slot);
}

// Stores the world shape and bounds, makes older pairs stale and updates the grids. e.body must be
// up to date, because the relative pose and the choice of grid depend on it.
void physics_registry::place(std::uint32_t slot, const collider& c, const pose& p, bool keep_relative) {
    collider_entry& e = colliders_[slot];
    e.shape = c.shape_at(p);
    const aabb box = e.shape.bounds();
    replace(slot);
    boxes_[slot] = box;
    usable_[slot] = box.finite() ? 1 : 0;
    if (e.body >= 0 && !keep_relative) {
        if (const rigid_body* b = bodies_[static_cast<std::size_t>(e.body)].ref.get()) {
            const engine::transform& bt = b->transform();
            const quat inv = bt.rotation().inverse();
            // The object's pose seen from the body: a body at (10, 0, 0) without rotation and a
            // collider object at (12, 1, 0) give a relative position of (2, 1, 0). The scale stays
            // the world scale.
            e.relative = {inv * (p.position - bt.position()), (inv * p.rotation).normalized(), p.scale};
        }
    }
    regrid(slot);
}

void physics_registry::read_changes() {
    for (const pose_journal::record& r : journal_.records()) {
        if (r.changed == nullptr || r.tag >= follows_.size()) continue;
        const follow_entry& fe = follows_[r.tag];
        // The record may have been freed, or given to another transform, after the journal entry
        // was written; the tag alone would then name the wrong colliders.
        if (fe.followed != r.changed || fe.users == 0) continue;
        if (fe.body >= 0) // moved by its transform: it wakes
            if (rigid_body* b = bodies_[static_cast<std::size_t>(fe.body)].ref.get()) b->wake();
        for (std::uint32_t slot = fe.first_collider; slot != no_slot; slot = colliders_[slot].next_on_follow) {
            collider_entry& e = colliders_[slot];
            collider* c = e.ref.get();
            if (c == nullptr) continue; // destroyed, unfiled at its destruction step
            e.layer = c->layer();
            e.trigger = c->is_trigger();
            const scene_object* parent = c->object().parent();
            // A new parent can mean a new body, so the lookup is repeated before place works out
            // the relative pose.
            if ((parent != nullptr ? parent->id().serial : 0) != e.parent_serial) resolve_body(slot, *c);
            // Taken with the old bounds here and the new ones after place, so bodies at rest at
            // both ends of the move are reached. With wake false they are unsettled, not woken.
            if (e.body < 0) queue_region(slot, false); // resting neighbours look for their pairs again
            place(slot, *c, pose_of(*c));
            if (e.body < 0) queue_region(slot, false);
        }
    }
    journal_.clear();
}

void physics_registry::replace(std::uint32_t slot) {
    ++colliders_[slot].version;
    note_replaced(slot);
}

void physics_registry::note_replaced(std::uint32_t slot) {
    // Listed once however often it changes; the version still rises each time, as replace
    // increments it before calling this.
    if (replaced_flags_[slot] != 0) return;
    replaced_flags_[slot] = 1;
    make_room(replaced_, replaced_.size() + 1);
    replaced_.push_back(slot);
}

void physics_registry::clear_replaced() {
    for (std::uint32_t slot : replaced_) replaced_flags_[slot] = 0;
    replaced_.clear();
}

// Without this, read_changes would take the physics' own write for a move from outside, wake the
// body and place its colliders again.
void physics_registry::wrote_pose(rigid_body& b) { journal_.drop(b.transform()); }

void physics_registry::placed_itself(collider& c) {
    if (!mine(c.slot_)) return;
    const collider_entry& e = colliders_[c.slot_.index];
    // More than one user means another collider or a body shares the transform and still needs the
    // journal record. A changed layer keeps it too, since read_changes is what copies the layer
    // into the entry.
    if (e.follow == no_slot || follows_[e.follow].users != 1 || e.layer != c.layer()) return;
    const scene_object* parent = c.object().parent();
    if ((parent != nullptr ? parent->id().serial : 0) != e.parent_serial) return;
    journal_.drop(c.transform());
}

void physics_registry::refresh() {
    read_changes();
    refresh_filing();
}

void physics_registry::refresh_filing() {
    // Attaching comes first because it queues masses and regions for the steps below.
    for (std::size_t k = 0; k < attach_queue_.size(); ++k) attach_below(attach_queue_[k]);
    attach_queue_.clear();
    if (!mass_queue_.empty()) update_mass_properties();
    // Colliders of newly active bodies leave the resting grids here, before visit_regions searches
    // them for sleepers.
    apply_activity();
    if (!region_queue_.empty()) {
        maintain_grids();
        visit_regions();
        // Bodies woken by visit_regions are merely queued while the grid is walked; this second
        // pass moves their colliders to the moving grid before the final upkeep.
        apply_activity();
    }
    maintain_grids();
}

void physics_registry::maintain_grids() {
    resting_.maintain(boxes_);
    resting_bodies_.maintain(boxes_);
    moving_.maintain(boxes_, true);
    triggers_.maintain(boxes_, true);
}

void physics_registry::set_cell_size(float metres) {
    const float before = resting_.cell_size();
    for (broad_phase* g : {&resting_, &resting_bodies_, &moving_, &triggers_}) g->set_cell_size(metres);
    // All four grids get the same size, so one stands for the rest. If its size did not change,
    // the costly refilling from boxes_ is skipped.
    if (resting_.cell_size() == before) return;
    for (broad_phase* g : {&resting_, &resting_bodies_, &moving_, &triggers_}) g->rebuild(boxes_);
}

} // namespace engine
