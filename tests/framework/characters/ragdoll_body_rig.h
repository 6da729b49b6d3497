/*
 * Assembles the skeleton upright in world coordinates, joins each bone to the one above it, names
 * four of them to the animator and leans the whole body last. The order matters: a joint needs the
 * rigid body of the upper bone, and the lean relies on every other bone hanging below the hips in
 * the hierarchy. The spine links head and hips but is neither kept as a member nor given to the
 * animator.
 */
#pragma once
// A small jointed humanoid body for the ragdoll tests: a model with an animator over hips, spine, head and two upper
// legs, each bone a kinematic box with a joint to the bone above, hips `hips_height` m up, turned about the hips by
// `lean_degrees` about x (-90 lies on the back, 90 on the belly).
#include "engine/anim/animator.h"
#include "engine/core/world.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/character_joint.h"
#include "engine/physics/rigid_body.h"

namespace framework_tests {

struct RagdollBody {
    RagdollBody(engine::world& w, engine::scene_object& parent, float lean_degrees, float hips_height = 1.0f) {
        model = &w.create_object("Model", &parent);
        animator = &model->add_component<engine::animator>();
        const engine::vec3 o = model->transform().position();
        // Root of the chain: it has no bone above it and therefore no joint.
        hips = &Bone(w, *model, "Hips", o + engine::vec3{0, hips_height, 0}, {0.3f, 0.2f, 0.2f}, nullptr);
        engine::scene_object& spine =
            Bone(w, *hips, "Spine", o + engine::vec3{0, hips_height + 0.3f, 0}, {0.3f, 0.3f, 0.2f}, hips);
        head = &Bone(w, spine, "Head", o + engine::vec3{0, hips_height + 0.6f, 0}, {0.2f, 0.2f, 0.2f}, &spine);
        // The leg's centre lies 0.35 below the hips and its box is 0.5 tall, so its top is 0.1
        // below the hips' centre, exactly at the underside of the 0.2 tall hips box.
        left = &Bone(w, *hips, "LeftUpperLeg", o + engine::vec3{-0.1f, hips_height - 0.35f, 0}, {0.12f, 0.5f, 0.12f},
                     hips);
        right = &Bone(w, *hips, "RightUpperLeg", o + engine::vec3{0.1f, hips_height - 0.35f, 0}, {0.12f, 0.5f, 0.12f},
                      hips);
        animator->set_bone(engine::human_bone::hips, &hips->transform());
        animator->set_bone(engine::human_bone::head, &head->transform());
        animator->set_bone(engine::human_bone::left_upper_leg, &left->transform());
        animator->set_bone(engine::human_bone::right_upper_leg, &right->transform());
        const engine::quat turn = engine::quat::euler(lean_degrees, 0, 0);
        const engine::vec3 pivot = o + engine::vec3{0, hips_height, 0};
        // The hips already sit on the pivot, so their position stays the same. The rotation set
        // next carries the children round: at 90 degrees the head, 0.6 above the hips, ends up 0.6
        // along z at hip height.
        hips->transform().set_position(pivot + turn * (hips->transform().position() - pivot));
        hips->transform().set_rotation(turn * hips->transform().rotation());
    }
    // Takes a world position, not one relative to the parent. The bone named by joined must have
    // been made by this function first, so that its rigid body exists.
    static engine::scene_object& Bone(engine::world& w, engine::scene_object& parent, const char* name, engine::vec3 at,
                                      engine::vec3 size, engine::scene_object* joined) {
        engine::scene_object& b = w.create_object(name, &parent);
        b.transform().set_position(at);
        b.add_component<engine::box_collider>(size);
        auto& body = b.add_component<engine::rigid_body>();
        // Gravity and joints do not move a kinematic body, so the pose holds until the flag is
        // cleared.
        body.set_kinematic(true);
        if (joined != nullptr)
            b.add_component<engine::character_joint>().set_connected_body(joined->get_component<engine::rigid_body>());
        return b;
    }
    float HipsSpeed() const { return hips->get_component<engine::rigid_body>()->speed(); }

    engine::scene_object* model = nullptr;
    engine::animator* animator = nullptr;
    engine::scene_object* hips = nullptr;
    engine::scene_object* head = nullptr;
    engine::scene_object* left = nullptr;
    engine::scene_object* right = nullptr;
};

} // namespace framework_tests
