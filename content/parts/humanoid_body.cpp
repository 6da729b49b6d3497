/*
 * Turns a table of bones into nested scene objects with colliders, bodies and joints, then hangs
 * the markers on them. The build goes through the table once and looks up each parent among the
 * objects made so far, so a parent's row has to come before its children's.
 */
#include "content/parts/humanoid_body.h"

#include <string>

#include "engine/anim/animator.h"
#include "engine/core/world.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/character_joint.h"
#include "engine/physics/rigid_body.h"

namespace content {

// Climbs the table from the named row to a row without a parent, then comes back down with one
// find_child per level. A name with no row, or an object not yet made on the way, gives null.
engine::scene_object* humanoid_bone(engine::scene_object& parent, std::span<const body_bone> bones,
                                    std::string_view name) {
    for (const body_bone& b : bones)
        if (b.name == name) {
            if (b.parent.empty()) return parent.find_child(name);
            engine::scene_object* above = humanoid_bone(parent, bones, b.parent);
            return above != nullptr ? above->find_child(name) : nullptr;
        }
    return nullptr;
}

engine::scene_object& build_humanoid(engine::world& w, engine::scene_object& parent, int layer,
                                     engine::animator& animator, std::span<const body_bone> bones,
                                     std::span<const body_marker> markers) {
    const engine::transform& frame = parent.transform();
    engine::scene_object* root = nullptr;
    for (const body_bone& b : bones) {
        engine::scene_object* above = b.parent.empty() ? &parent : humanoid_bone(parent, bones, b.parent);
        engine::scene_object& bone = w.create_object(std::string(b.name), above);
        // The return dereferences this, so the table needs a row with an empty parent.
        if (b.parent.empty()) root = &bone;
        bone.set_layer(layer);
        // Goes through the body's frame, not the bone above, so offsets do not add up along the
        // chain.
        bone.transform().set_position(frame.transform_point(b.at));
        bone.transform().set_rotation(frame.rotation());
        bone.add_component<engine::box_collider>(b.size);
        auto& body = bone.add_component<engine::rigid_body>();
        body.set_mass(b.mass);
        body.set_kinematic(true);
        animator.set_bone(b.bone, &bone.transform());
        // The root has nothing to hang from, so it gets a body but no joint.
        if (b.parent.empty()) continue;
        auto& joint = bone.add_component<engine::character_joint>();
        joint.set_connected_body(above->get_component<engine::rigid_body>());
        // The joint sits halfway between the bone's centre and its parent's.
        joint.set_anchor((above->transform().position() - bone.transform().position()) * 0.5f);
        // A swing of 40 gives swing limits of 40 and a twist from -20 to 20.
        joint.set_swing1_limit({b.swing, 0, 0});
        joint.set_swing2_limit({b.swing, 0, 0});
        joint.set_low_twist_limit({-b.swing * 0.5f, 0, 0});
        joint.set_high_twist_limit({b.swing * 0.5f, 0, 0});
    }
    for (const body_marker& m : markers) {
        engine::scene_object& marker = w.create_object(std::string(m.name), humanoid_bone(parent, bones, m.parent));
        marker.transform().set_position(frame.transform_point(m.at));
        animator.set_bone(m.bone, &marker.transform());
    }
    return *root;
}

} // namespace content
