#pragma once
// Position, rotation and scale of a scene object, relative to its parent, and the hierarchy.
// World values are composed from the parent chain on each read (no cache to go stale).
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/math/quat.h"
#include "engine/math/vec3.h"

namespace engine {

class scene_object;
class pose_journal;

class transform {
public:
    explicit transform(scene_object& owner) : owner_(&owner) {}
    ~transform();
    transform(const transform&) = delete;
    transform& operator=(const transform&) = delete;

    scene_object& object() const { return *owner_; }

    vec3 local_position() const { return local_position_; }
    void set_local_position(vec3 p) {
        local_position_ = p;
        changed();
    }
    quat local_rotation() const { return local_rotation_; }
    void set_local_rotation(quat q) {
        local_rotation_ = q.normalized();
        changed();
    }
    vec3 local_scale() const { return local_scale_; }
    void set_local_scale(vec3 s) {
        local_scale_ = s;
        changed();
    }
    vec3 local_euler_angles() const { return local_rotation_.euler_angles(); }
    void set_local_euler_angles(vec3 degrees) { set_local_rotation(quat::euler(degrees)); }

    vec3 position() const;
    void set_position(vec3 p);
    quat rotation() const;
    void set_rotation(quat q);
    vec3 euler_angles() const { return rotation().euler_angles(); }
    void set_euler_angles(vec3 degrees) { set_rotation(quat::euler(degrees)); }
    vec3 lossy_scale() const;
    void set_position_and_rotation(vec3 p, quat q);

    vec3 forward() const { return rotation() * vec3::forward(); }
    vec3 right() const { return rotation() * vec3::right(); }
    vec3 up() const { return rotation() * vec3::up(); }

    vec3 transform_point(vec3 local) const;
    vec3 inverse_transform_point(vec3 world) const;
    vec3 transform_direction(vec3 local) const { return rotation() * local; }
    vec3 inverse_transform_direction(vec3 world) const { return rotation().inverse() * world; }
    vec3 transform_vector(vec3 local) const;
    vec3 inverse_transform_vector(vec3 world) const;

    void translate(vec3 delta, bool in_world_space = false);
    // Rotates about its own axes (or the world's) by Euler degrees.
    void rotate(vec3 degrees, bool in_world_space = false);
    void look_at(vec3 point, vec3 world_up = vec3::up());

    // Hierarchy. keep_world: keep the world pose (else the local values stay and the world pose changes).
    transform* parent() const { return parent_; }
    void set_parent(transform* parent, bool keep_world = true);
    std::size_t child_count() const { return children_.size(); }
    transform* child(std::size_t i) const { return i < children_.size() ? children_[i] : nullptr; }
    const std::vector<transform*>& children() const { return children_; }
    transform& root();
    // Direct child by name; a path "a/b" descends.
    transform* find(std::string_view name_or_path) const;
    bool is_child_of(const transform& ancestor) const; // true for itself too
    std::size_t sibling_index() const;
    void set_sibling_index(std::size_t index);
    void detach_children();

    // Following (see pose_journal.h): one journal per transform; the tag comes back with each record.
    void follow(pose_journal& journal, std::uint32_t tag);
    void unfollow();
    bool followed() const { return journal_ != nullptr; }
    std::uint32_t follow_tag() const { return journal_tag_; }
    // Records this transform and the followed ones below it, as after a move.
    void changed() {
        if (journal_ != nullptr || followed_below_ != 0) note_change();
    }

private:
    friend class scene_object;
    friend class world;
    friend class pose_journal;
    static constexpr std::uint32_t unrecorded = 0xffffffffu;
    void note_change();
    void count_followed_above(std::int64_t delta); // adds to followed_below_ of every ancestor

    scene_object* owner_;
    transform* parent_ = nullptr;
    std::vector<transform*> children_;
    vec3 local_position_;
    quat local_rotation_;
    vec3 local_scale_{1, 1, 1};
    pose_journal* journal_ = nullptr;
    std::uint32_t journal_tag_ = 0;
    std::uint32_t journal_index_ = unrecorded; // position in the journal while recorded
    std::uint32_t followed_below_ = 0;         // followed transforms in the subtree below, this one left out
};

} // namespace engine
