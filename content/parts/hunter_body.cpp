/*
 * Equips an existing player with a jointed body and the systems that work on it. The bones come
 * first, because the meshes, both ragdolls and the death camera attach to them or aim at them.
 * Death then acts in two ways: the health's death event throws the body limp, and its camera
 * switchers swap the eyes for the death camera and back. Footsteps are added by a separate call
 * that doesn't depend on the body.
 */
#include "content/parts/hunter_body.h"

#include <memory>
#include <string>

#include "content/data/footsteps.h"
#include "content/data/hunter_body.h"
#include "content/parts/footsteps.h"
#include "content/parts/humanoid_body.h"
#include "engine/anim/animator.h"
#include "engine/app/log.h"
#include "engine/audio/audio_clip.h"
#include "engine/core/world.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/character_joint.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "framework/characters/camera/standard_camera_switcher.h"
#include "framework/characters/controller/fp_controller.h"
#include "framework/characters/footsteps/fp_footstep_sound_system.h"
#include "framework/characters/health/fp_health.h"
#include "framework/characters/ik/remote_body.h"
#include "framework/characters/ik/remote_body_ik.h"
#include "framework/characters/ragdoll/fp_adaptive_ragdoll.h"
#include "framework/characters/ragdoll/fp_dynamic_ragdoll.h"
#include "framework/core/mapping/footstep_mapping.h"
#include "framework/core/values/layer_names.h"
#include "framework/core/values/lnc.h"
#include "framework/weapons/grab/grabbing_system.h"
#include "framework/weapons/loot/loot_object_system.h"

namespace content {
namespace {

using namespace TarvikFPSRuntime;

// How far the hunter reaches for loot and how often he looks, metres and seconds.
constexpr float loot_reach = 3;
constexpr float loot_look_every = 0.1f;

// Looks a bone up by name among the hunter's bones. The result is a pointer that the caller below
// uses unchecked, so the name must be in hunter_bones.
engine::scene_object* bone_of(engine::scene_object& model, std::string_view name) {
    return humanoid_bone(model, hunter_bones, name);
}

engine::scene_object& make_mesh(engine::world& w, engine::scene_object& parent, std::string_view name, int layer) {
    engine::scene_object& mesh = w.create_object(std::string(name), &parent);
    mesh.add_component<engine::mesh_renderer>();
    mesh.set_layer(layer);
    return mesh;
}

// The jointed body under the player's feet, every bone kinematic until a ragdoll hands it to physics.
engine::scene_object& build_body(engine::world& w, engine::scene_object& player, int layer) {
    engine::scene_object& model = w.create_object("Model", &player);
    build_humanoid(w, model, layer, model.add_component<engine::animator>(), hunter_bones, hunter_feet);
    return model;
}

// The body's animator follows the controller, and its feet the ground.
void add_body_motion(engine::scene_object& player, engine::scene_object& model) {
    // Expects the walking player's FPController to be on the player already, since the body's
    // motion is read from it.
    auto& motion = model.add_component<RemoteBody>();
    motion.controller = player.get_component<FPController>();
    auto& ik = model.add_component<RemoteBodyIK>();
    // These paths spell out the bone hierarchy and are used unchecked, so renaming or moving a leg
    // bone in hunter_bones means changing them as well.
    ik.leftFoot = model.find_child("Hips/LeftUpperLeg/LeftLowerLeg/LeftFoot")->transform();
    ik.rightFoot = model.find_child("Hips/RightUpperLeg/RightLowerLeg/RightFoot")->transform();
    ik.groundLayer = LNC::IgnorePlayer();
}

} // namespace

void add_hunter_body(engine::world& w, engine::scene_object& player) {
    // The eyes are looked up before the death camera is created, while the player's own camera is
    // the one to be found among its children.
    auto* eyes = player.get_component_in_children<engine::camera>(true);
    auto* health = player.get_component<FPHealth>();
    // Both are checked before anything is created, so a player that fails here is left exactly as
    // it was.
    if (eyes == nullptr || health == nullptr) {
        engine::log::error("hunter body: '" + player.name() + "' is not a walking hunter; it gets no body");
        return;
    }
    const int player_layer = LayerNames::NameToLayer("Player");
    const int remote_layer = LayerNames::NameToLayer("Remote Body");
    engine::scene_object& model = build_body(w, player, player_layer);
    add_body_motion(player, model);
    engine::scene_object* hips = model.find_child("Hips");
    engine::scene_object* head = bone_of(model, "Head");
    // The meshes hang from the hips and head bones, so they follow the body when it falls limp.
    // The arms hang from the eyes instead and turn with the view.
    FPAdaptiveRagdoll::Objects body_meshes{make_mesh(w, *hips, hunter_body_meshes[0], remote_layer),
                                           make_mesh(w, *head, hunter_body_meshes[1], remote_layer)};
    engine::scene_object& arms = make_mesh(w, eyes->object(), hunter_arms_mesh, 0);

    engine::scene_object& death_view = w.create_object("DeathCamera", &player);
    // Kept off while the hunter lives; the switcher set up below turns it on at death.
    death_view.set_active(false);
    auto& death_camera = death_view.add_component<engine::camera>();
    death_camera.set_field_of_view(60);

    auto& limp = player.add_component<FPAdaptiveRagdoll>();
    limp.relativeVelocityLimit = hunter_ragdoll.limp_speed;
    limp.standDelay = hunter_ragdoll.stand_delay;
    limp.fullBody = model.transform();
    limp.firstPersonMeshes = {arms};
    // body_meshes is moved from here and must not be used afterwards.
    limp.fullBodyMeshes = std::move(body_meshes);
    limp.freeCamera.cameraInstance = death_view.transform();
    // The camera follows the hips rather than the player object, as the bones are what the ragdoll
    // moves.
    limp.freeCamera.target = hips->transform();
    limp.freeCamera.height = hunter_ragdoll.orbit_height;
    limp.freeCamera.defaultDistance = hunter_ragdoll.orbit_distance;
    // The hunter dies limp where he stood, so the death camera has a body to orbit.
    health->GetOnDeathEvent().bind(limp, "RagdollIn");

    // The two switchers must stay mirror images: dead turns the eyes off and the death camera on,
    // awake does the reverse. If one side were changed alone, a revived hunter could be left with
    // both views on or with neither.
    auto dead = std::make_shared<StandardCameraSwitcher>();
    dead->SetDisableCamera(&eyes->transform());
    dead->SetEnableCamera(&death_camera.transform());
    auto awake = std::make_shared<StandardCameraSwitcher>();
    awake->SetDisableCamera(&death_camera.transform());
    awake->SetEnableCamera(&eyes->transform());
    health->onDeadCameraSwitcher = dead;
    health->onWakeUpCameraSwitcher = awake;

    auto& hands = player.add_component<GrabbingSystem>();
    // The eyes serve both as the camera to grab with and as the body that a held object is
    // attached to, so what he carries goes with his view.
    hands.playerCamera = eyes->transform();
    hands.attachBody = eyes->transform();
    hands.grabLayer = LNC::IgnorePlayer();
    hands.throwSound = std::make_shared<engine::audio_clip>("Throw Whoosh", 0.4f);

    // Works on the same model as the adaptive ragdoll above, so a change to the bones affects
    // both.
    player.add_component<FPDynamicRagdoll>().character = model.transform();

    auto& search = player.add_component<LootObjectSystem>();
    search.searchPoint = eyes->transform();
    search.searchDistance = loot_reach;
    search.cullingLayer = LNC::IgnorePlayer();
    search.searchRate = loot_look_every;
}

// The mapping is shared, not copied: several hunters can be given the same one. The boot bands set
// these steps apart from the animals', which are tuned with the paw bands.
void add_hunter_steps(engine::scene_object& player, std::shared_ptr<const FootstepMapping> boots) {
    tune_footsteps(player.add_component<FPFootstepSoundSystem>(), std::move(boots), boot_bands);
}

} // namespace content
