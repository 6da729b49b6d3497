/*
 * Composes world poses from local ones by walking up the parent chain, and converts world values
 * back to local ones by undoing each ancestor in turn. Pose setters finish in changed(), which
 * puts followed transforms into their journal and descends only where the subtree count shows
 * followers. That count must stay exact on every ancestor, so following, unfollowing and
 * reparenting each adjust it. The journal and the transform share an index that ties a pending
 * record to its transform.
 */
#include "engine/core/transform.h"

#include <algorithm>

#include "engine/core/pose_journal.h"
#include "engine/core/scene_object.h"

namespace engine {

void pose_journal::add(transform& t, std::uint32_t tag) {
    t.journal_index_ = static_cast<std::uint32_t>(records_.size());
    records_.push_back({&t, tag});
}

void pose_journal::drop(transform& t) {
    if (t.journal_ != this || t.journal_index_ == transform::unrecorded) return;
    // The record is blanked rather than erased, so the indices held by later transforms stay
    // valid.
    records_[t.journal_index_].changed = nullptr;
    t.journal_index_ = transform::unrecorded;
}

// Resetting each index lets the next change be recorded again; blanked records have no transform
// to reset.
void pose_journal::clear() {
    for (const record& r : records_)
        if (r.changed != nullptr) r.changed->journal_index_ = transform::unrecorded;
    records_.clear();
}

transform::~transform() {
    if (journal_ != nullptr) journal_->drop(*this);
}

void transform::follow(pose_journal& journal, std::uint32_t tag) {
    // Only the first follow raises the ancestors' counts; switching journals just withdraws the
    // record pending in the old one.
    if (journal_ == nullptr)
        count_followed_above(1);
    else if (journal_ != &journal)
        journal_->drop(*this);
    journal_ = &journal;
    journal_tag_ = tag;
}

void transform::unfollow() {
    if (journal_ == nullptr) return;
    // Must precede clearing journal_, because drop() ignores a transform that does not name it as
    // its journal.
    journal_->drop(*this);
    journal_ = nullptr;
    count_followed_above(-1);
}

void transform::count_followed_above(std::int64_t delta) {
    for (transform* p = parent_; p != nullptr; p = p->parent_)
        p->followed_below_ = static_cast<std::uint32_t>(static_cast<std::int64_t>(p->followed_below_) + delta);
}

void transform::note_change() {
    // A transform already recorded is not added twice, yet its children are still visited, since
    // they may be unrecorded.
    if (journal_ != nullptr && journal_index_ == unrecorded) journal_->add(*this, journal_tag_);
    if (followed_below_ == 0) return;
    for (transform* c : children_) c->changed();
}

vec3 transform::position() const {
    if (parent_ == nullptr) return local_position_;
    return parent_->transform_point(local_position_);
}

void transform::set_position(vec3 p) {
    local_position_ = parent_ == nullptr ? p : parent_->inverse_transform_point(p);
    changed();
}

quat transform::rotation() const {
    if (parent_ == nullptr) return local_rotation_;
    return parent_->rotation() * local_rotation_;
}

void transform::set_rotation(quat q) {
    const quat n = q.normalized();
    local_rotation_ = parent_ == nullptr ? n : (parent_->rotation().inverse() * n).normalized();
    changed();
}

void transform::set_position_and_rotation(vec3 p, quat q) {
    set_position(p);
    set_rotation(q);
}

vec3 transform::lossy_scale() const {
    if (parent_ == nullptr) return local_scale_;
    // Multiplies scales per axis and ignores rotations between levels, so it is approximate under
    // a rotated, unevenly scaled parent.
    return vec3::scale(parent_->lossy_scale(), local_scale_);
}

vec3 transform::transform_point(vec3 local) const {
    // Scale, then rotation, then offset: unrotated, with scale 2 and position (5,0,0), local
    // (1,0,0) becomes (7,0,0) in the parent's space.
    const vec3 in_parent = local_rotation_ * vec3::scale(local, local_scale_) + local_position_;
    return parent_ == nullptr ? in_parent : parent_->transform_point(in_parent);
}

vec3 transform::inverse_transform_point(vec3 world_point) const {
    const vec3 in_parent = parent_ == nullptr ? world_point : parent_->inverse_transform_point(world_point);
    const vec3 unrotated = local_rotation_.inverse() * (in_parent - local_position_);
    // An axis scaled to zero cannot be inverted; it yields 0 instead of infinity or NaN.
    auto safe_div = [](float v, float s) { return s == 0.0f ? 0.0f : v / s; };
    return {safe_div(unrotated.x, local_scale_.x), safe_div(unrotated.y, local_scale_.y),
            safe_div(unrotated.z, local_scale_.z)};
}

vec3 transform::transform_vector(vec3 local) const { return rotation() * vec3::scale(local, lossy_scale()); }

vec3 transform::inverse_transform_vector(vec3 world_vector) const {
    const vec3 v = rotation().inverse() * world_vector;
    const vec3 s = lossy_scale();
    auto safe_div = [](float a, float b) { return b == 0.0f ? 0.0f : a / b; };
    return {safe_div(v.x, s.x), safe_div(v.y, s.y), safe_div(v.z, s.z)};
}

void transform::translate(vec3 delta, bool in_world_space) {
    set_position(position() + (in_world_space ? delta : rotation() * delta));
}

void transform::rotate(vec3 degrees, bool in_world_space) {
    const quat r = quat::euler(degrees);
    if (in_world_space)
        set_rotation(r * rotation());
    else
        set_local_rotation(local_rotation_ * r);
}

void transform::look_at(vec3 point, vec3 world_up) {
    const vec3 dir = point - position();
    // Closer than about 1e-6 units there is no usable direction, so the rotation stays as it is.
    if (dir.sqr_length() < 1e-12f) return;
    set_rotation(quat::look_rotation(dir, world_up));
}

void transform::set_parent(transform* new_parent, bool keep_world) {
    if (new_parent == parent_) return;
    for (transform* p = new_parent; p != nullptr; p = p->parent_)
        if (p == this) return; // would make a cycle
    // World values are read before relinking, while the old parent chain still defines them.
    const vec3 wp = position();
    const quat wr = rotation();
    const vec3 ws = lossy_scale();
    // The whole subtree's followers, this one included, move from the old ancestors' counts to the
    // new ones'.
    const std::int64_t followed_here = static_cast<std::int64_t>(followed_below_) + (journal_ != nullptr ? 1 : 0);
    count_followed_above(-followed_here);
    if (parent_ != nullptr) std::erase(parent_->children_, this);
    parent_ = new_parent;
    if (parent_ != nullptr) parent_->children_.push_back(this);
    count_followed_above(followed_here);
    changed();
    if (keep_world) {
        set_position(wp);
        set_rotation(wr);
        const vec3 ps = parent_ == nullptr ? vec3::one() : parent_->lossy_scale();
        // A zero parent scale leaves the world value as the local one; otherwise world 6 under
        // parent 2 gives local 3.
        auto safe_div = [](float a, float b) { return b == 0.0f ? a : a / b; };
        local_scale_ = {safe_div(ws.x, ps.x), safe_div(ws.y, ps.y), safe_div(ws.z, ps.z)};
    }
    owner_->parent_changed();
}

transform& transform::root() {
    transform* t = this;
    while (t->parent_ != nullptr) t = t->parent_;
    return *t;
}

transform* transform::find(std::string_view path) const {
    const auto slash = path.find('/');
    const std::string_view head = path.substr(0, slash);
    for (transform* c : children_) {
        if (c->owner_->name() != head) continue;
        if (slash == std::string_view::npos) return c;
        // A failed descent moves on to the next sibling, so with two children named "a", "a/b"
        // finds b under either.
        if (transform* deeper = c->find(path.substr(slash + 1))) return deeper;
    }
    return nullptr;
}

bool transform::is_child_of(const transform& ancestor) const {
    for (const transform* t = this; t != nullptr; t = t->parent_)
        if (t == &ancestor) return true;
    return false;
}

std::size_t transform::sibling_index() const {
    if (parent_ == nullptr) return 0;
    const auto& s = parent_->children_;
    return static_cast<std::size_t>(std::find(s.begin(), s.end(), this) - s.begin());
}

void transform::set_sibling_index(std::size_t index) {
    if (parent_ == nullptr) return;
    auto& s = parent_->children_;
    std::erase(s, this);
    // The index counts positions after removal and is clamped: in [a,b,c], moving a to 1 gives
    // [b,a,c], and to 9 gives [b,c,a].
    s.insert(s.begin() + static_cast<std::ptrdiff_t>(std::min(index, s.size())), this);
}

void transform::detach_children() {
    while (!children_.empty()) children_.back()->set_parent(nullptr, true);
}

} // namespace engine
