/*
 * Orbits a camera around a followed transform by way of a pivot object that takes the eased
 * position and the mouse angles. Initialize has to run first with a target, since it creates the
 * pivot and CameraLook does nothing without one. Each CameraLook call moves the camera and only
 * then reads the mouse, so new input reaches the pivot on the next call. The movement plans a
 * place, shortens distance and adjusts height where casts hit, then eases the camera there.
 */
#include "framework/characters/camera/free_camera.h"

#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/math/scalar.h"
#include "engine/physics/physics_queries.h"
#include "engine/render/camera.h"
#include "framework/core/input/a_input.h"
#include "framework/core/utility/a_math.h"

namespace TarvikFPSRuntime {
namespace {

constexpr float probe_margin = 0.2f; // metres kept between the camera and what it is pulled in front of

// t of value between a and b, clamped; a span of zero reads as done (1) rather than dividing by it.
float clamped_share(float value, float a, float span) {
    if (span == 0) return 1;
    return engine::mathf::clamp01((value - a) / span);
}

} // namespace

void FreeCamera::Initialize() {
    engine::transform* cam = cameraInstance.get();
    engine::transform* followed = target.get();
    if (cam != nullptr) cameraComponent = cam->object().get_component<engine::camera>();
    if (followed == nullptr) return;
    currentTargetPos = followed->position();
    // The pivot is made on the first call that has a target and reused by later ones.
    if (!targetLookAt) targetLookAt = engine::the_world().create_object("TargetLookAt").transform();
    targetLookAt->set_position_and_rotation(followed->position(), followed->rotation());
    UseTargetAngles();
    distance = defaultDistance;
    currentHeight = height;
}

void FreeCamera::UseTargetAngles() {
    if (engine::transform* followed = target.get()) {
        const engine::vec3 e = followed->euler_angles();
        // mouseY holds the pitch and mouseX the yaw, matching the order in which CameraMovement
        // builds the pivot's rotation.
        mouseY = e.x;
        mouseX = e.y;
    }
}

void FreeCamera::UpdateTarget(engine::transform* newTarget) {
    // Only the handle changes: the angles stay, and currentTargetPos glides to the new target over
    // later calls.
    if (newTarget != nullptr) target = newTarget;
}

void FreeCamera::CompleteUpdateTarget(engine::transform* newTarget) {
    // Null is accepted here, unlike in UpdateTarget, and leaves CameraLook idle; with a target,
    // position, angles and distance snap to it.
    target = newTarget;
    UseTargetAngles();
    Initialize();
}

engine::view_ray FreeCamera::ScreenPointToRay(engine::vec3 Point) const {
    if (const engine::camera* cam = cameraComponent.get()) return cam->screen_point_to_ray(Point);
    return {};
}

void FreeCamera::CameraLook() {
    if (!target || !targetLookAt) return;
    CameraMovement();
    CameraHandle();
}

void FreeCamera::CameraHandle() { RotateCamera(AInput::GetAxis("Mouse X"), AInput::GetAxis("Mouse Y")); }

void FreeCamera::RotateCamera(float x, float y) {
    mouseY -= yMouseSensitivity * y;
    mouseX += xMouseSensitivity * x;
    movementSpeed = {x, -y};
    mouseY = AMath::ClampAngle(mouseY, yMinLimit, yMaxLimit);
    mouseX = AMath::ClampAngle(mouseX, xMinLimit, xMaxLimit);
}

void FreeCamera::CameraMovement() {
    engine::transform* followed = target.get();
    engine::transform* pivot = targetLookAt.get();
    if (followed == nullptr || pivot == nullptr) return;
    const float dt = engine::time().delta;
    using engine::mathf::lerp;

    // A distance shortened by an earlier hit grows back gradually: with cullingSmooth 10 and a dt
    // of 0.02 s, a fifth of the gap closes, so 1 becomes 1.4 on the way to 3.
    distance = lerp(distance, defaultDistance, cullingSmooth * dt);
    cullingDistance = lerp(cullingDistance, distance, dt);
    // These axes are read before the pivot is turned further down, so the camera's place follows
    // the angles set by the previous call.
    const engine::vec3 pivot_forward = pivot->forward();
    const engine::vec3 pivot_right = pivot->right();
    const engine::vec3 d = (pivot_forward * forward + pivot_right * rightOffset).normalized();

    const engine::vec3 up{0, 1, 0};
    currentTargetPos =
        engine::vec3::lerp(currentTargetPos, followed->position(), engine::mathf::clamp01(dt * followSpeed));
    desiredPos = followed->position() + up * height;
    currentPos = currentTargetPos + up * currentHeight;

    engine::camera* cam = cameraComponent.get();
    if (cam != nullptr) {
        const ClipPlanePoints old_corners =
            AMath::NearClipPlanePoints(*cam, currentPos + d * distance, clipPlaneMargin);
        const ClipPlanePoints planned = AMath::NearClipPlanePoints(*cam, desiredPos + d * distance, clipPlaneMargin);

        engine::ray_hit hit;
        // A hit overhead sets cullingHeight to the hit distance less the margin, held between
        // height and the old value: with 1.4 and 2.0, a hit at 1.9 gives a share of 0.5 and so
        // 1.7.
        if (engine::physics::sphere_cast(followed->position(), checkHeightRadius, up, hit, cullingHeight + probe_margin,
                                         {.layer_mask = cullingLayer, .triggers = engine::trigger_interaction::ignore}))
            cullingHeight =
                lerp(height, cullingHeight, clamped_share(hit.distance - probe_margin, height, cullingHeight - height));

        // The cast reaches past the camera by the margin, so a wall just behind it counts too: at
        // distance 3, a hit at 3.1 pulls the camera in to 2.9.
        if (AMath::CullingRayCast(desiredPos, planned, hit, distance + probe_margin, cullingLayer, {})) {
            cullingDistance = hit.distance;
            distance = hit.distance - probe_margin;
            if (distance < defaultDistance) {
                // The share is 0 for a hit at cullingMinDist and 1 at twice that: with 0.5, a hit
                // at 0.75 puts the height halfway between the two.
                currentHeight =
                    lerp(cullingHeight, height, clamped_share(hit.distance, cullingMinDist, cullingMinDist));
                currentPos = currentTargetPos + up * currentHeight;
            }
        } else {
            currentHeight = height;
        }
        // Cast again from the eased position, which trails the target and may just have changed
        // height, so a clear path from desiredPos does not cover it.
        if (AMath::CullingRayCast(currentPos, old_corners, hit, distance, cullingLayer, {})) {
            cullingDistance = hit.distance;
            distance = engine::mathf::clamp(hit.distance, 0.0f, defaultDistance);
        }
    } else {
        currentHeight = height;
    }

    // The look point is shifted sideways as much as the camera's goal is, so from there the view
    // has no sideways part and runs along the pivot's forward plane.
    const engine::vec3 look_point =
        currentPos + pivot_forward * 2 + pivot_right * (distance * engine::vec3::dot(d, pivot_right));
    pivot->set_position_and_rotation(currentPos, engine::quat::euler(mouseY, mouseX, 0));

    if (engine::transform* camera_transform = cameraInstance.get()) {
        const engine::vec3 to = currentPos + d * distance;
        const engine::vec3 at =
            engine::vec3::lerp(camera_transform->position(), to, engine::mathf::clamp01(rotationSmooth * dt));
        const engine::vec3 view = look_point - at;
        engine::quat turn = camera_transform->rotation();
        // A look point on top of the camera gives no direction to turn to, so the present rotation
        // is kept.
        if (view.sqr_length() > 1e-10f)
            turn = engine::quat::slerp(turn, engine::quat::look_rotation(view), rotationSmooth * dt);
        camera_transform->set_position_and_rotation(at, turn);
    }
    // CameraLook refills this right afterwards through RotateCamera, so the last input stays
    // readable until the next movement.
    movementSpeed = {};
}

} // namespace TarvikFPSRuntime
