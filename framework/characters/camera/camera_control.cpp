/*
 * Turns look input and weapon recoil into the yaw of the controller and the pitch of the camera,
 * and animates the field of view. Initialize takes the starting pose and must run before Update.
 * Each frame, input and recoil add to desiredVector, which is clamped, made into rotations,
 * smoothed and applied. Zooming runs beside this as a coroutine that lasts over several frames.
 */
#include "framework/characters/camera/camera_control.h"

#include <algorithm>

#include "engine/app/random.h"
#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/math/scalar.h"
#include "framework/characters/controller/fp_controller.h"
#include "services/touch_controls.h"

namespace TarvikFPSRuntime {

namespace {

// An engine pitch (0..360, positive down) as the look's signed pitch (-180..180, positive up).
float LookPitch(float enginePitch) { return -(enginePitch > 180 ? enginePitch - 360 : enginePitch); }
} // namespace

FPController* CameraControl::GetController() const { return static_cast<FPController*>(controller.get()); }
void CameraControl::SetController(FPController& value) { controller = engine::handle<engine::component>(value); }

CameraControl::Token CameraControl::AddZoomCondition(ZoomPredicate predicate) {
    ZoomCondition.push_back({nextCondition, std::move(predicate)});
    // The entry above holds the same number that is returned here; counting up keeps tokens
    // distinct, so a removal hits one entry.
    return nextCondition++;
}

void CameraControl::RemoveZoomCondition(Token token) {
    std::erase_if(ZoomCondition, [token](const Condition& c) { return c.token == token; });
}

void CameraControl::Initialize(FPController& controller_) {
    SetController(controller_);
    engine::transform* camera = instanceTransform.get();
    if (camera != nullptr)
        if (auto* c = camera->object().get_component<engine::camera>()) cameraComponent = *c;
    changeFOVCoroutine.Make(controller_);
    originalPosition = camera != nullptr ? camera->local_position() : engine::vec3{};
    xDesiredRotation = controller_.transform().rotation();
    yDesiredRotation = camera != nullptr ? camera->local_rotation() : engine::quat::identity();
    // Seeds the accumulated angles from the present pose; otherwise the first Update would swing
    // the view to zero.
    desiredVector = {xDesiredRotation.euler_angles().y, LookPitch(yDesiredRotation.euler_angles().x)};
    xSmoothRotation = xDesiredRotation;
    ySmoothRotation = yDesiredRotation;
    if (engine::transform* pivot = pivotTransform.get()) sideSway.Initialize(*pivot);
}

// The order matters: recoil reads this frame's input and adds to the angles, so it comes after
// both steps, and the clamp follows recoil so that a kick cannot leave the pitch limits.
void CameraControl::Update() {
    ReadInput();
    CalculatePosition();
    CalculateRotation();
    CalculateRecoil();
    ClampRotation();
    CalculateQuaternion();
    SmoothPosition();
    SmoothingRotation();
    ApplyPosition();
    ApplyRotation();
    ZoomHandler();
    SwayingHandler();
}

void CameraControl::ReadInput() {
    const services::touch_controls& touch = services::touch_controls::current();
    // Overwrites the stored input, so a value given through SetInput does not last past this step.
    input = {touch.axis(LookXAxis), touch.axis(LookYAxis)};
}

void CameraControl::CalculateRotation() {
    const float dt = engine::time().delta;
    // With sensitivity 125, an input of 1 over a 0.02 s frame adds 2.5 degrees.
    desiredVector.x += input.x * sensitivity.x * dt;
    desiredVector.y += input.y * sensitivity.y * dt;
}

void CameraControl::AddRecoil(const RecoilPattern& recoilPattern) {
    // The latest shot's pattern sets the speeds and limits for all recoil still pending, while the
    // amounts below add up over shots.
    storedRecoilPattern = recoilPattern;
    const RangedFloat& v = recoilPattern.verticalRecoilImpulse;
    const RangedFloat& h = recoilPattern.horizontalRecoilImpulse;
    recoilAmount.y += recoilPattern.randomVerticalCameraRecoil ? engine::random::range(v.min, v.max) : v.max;
    recoilAmount.x += recoilPattern.randomHorizontalCameraRecoil ? engine::random::range(h.min, h.max) : h.max;
}

void CameraControl::CalculateRecoil() {
    const RecoilPattern& p = storedRecoilPattern;
    const float dt = engine::time().delta;
    // A, E, S, R of one axis: target, applied, this frame's step, eased back.
    struct Axis {
        // References into the recoil members, so that progress carries over to the next frame.
        float &A, &E, &S, &R;
        void Reset() { A = E = S = R = 0; }
        // One frame of the climb toward A; the step reaches the view whole before E is capped.
        void Apply(float speed, float dt, float& view) {
            // With A = 4 and speed * dt = 0.25 the steps are 1, 1.75 and 2.3125. E reaches 5.0625
            // and is cut to 4, though the view has moved by the full 5.0625.
            S = engine::mathf::lerp(S, A, speed * dt);
            E += S;
            view += S;
            if (E > A) {
                E = A;
                S = 0;
            }
        }
        // One frame of the way back; true once past what was applied.
        bool EaseBack(float speed, float dt, float& view) {
            S = engine::mathf::lerp(S, E, speed * dt);
            R += S;
            view -= S;
            return R > E;
        }
    };
    Axis y{recoilAmount.y, recoilElapsedAmount.y, smoothRecoilAmount.y, recoilReturnAmount.y};
    if (y.A != 0) {
        if (y.A > 0 && input.y < 0) {
            input.y *= p.impulseInputCompensate.y;
            // The input is negative here, so pulling down lowers the target still to be climbed.
            y.A += input.y;
        }
        // The target never falls below what was already applied: with E = 2, a target pulled down
        // to 1.5 becomes 2, which ends the climb.
        y.A = std::max(engine::mathf::clamp(y.A, p.clampVerticalRecoil.min, p.clampVerticalRecoil.max), y.E);
        if (y.A > y.E) {
            y.Apply(p.speedApplyImpulse.y, dt, desiredVector.y);
            if (returnRecoil) {
                // A return asked for in mid-climb drops the rest of the climb, so the next frame
                // can start easing back.
                y.A = y.E;
                y.S = 0;
            }
        } else if (returnRecoil && y.R < y.E) {
            if (p.autoReturn) {
                if (y.EaseBack(p.speedReturnImpulse.y, dt, desiredVector.y)) {
                    y.Reset();
                    returnRecoil = false;
                }
            } else {
                // Without autoReturn only the bookkeeping is cleared; the view stays where the
                // recoil left it.
                y.Reset();
                returnRecoil = false;
            }
        }
    }
    Axis x{recoilAmount.x, recoilElapsedAmount.x, smoothRecoilAmount.x, recoilReturnAmount.x};
    if (x.A != 0) {
        if (x.A > 0 && input.x < 0) {
            input.x *= p.impulseInputCompensate.x;
            x.A -= input.x;
        }
        x.A = std::max(engine::mathf::clamp(x.A, p.clampHorizontalRecoil.min, p.clampHorizontalRecoil.max), x.E);
        if (x.A > x.E) {
            x.Apply(p.speedApplyImpulse.x, dt, desiredVector.x);
        } else if (p.autoReturn) {
            // With autoReturn this axis eases back once its climb is over, without waiting for
            // returnRecoil as the vertical one does.
            if (x.R < x.E && x.EaseBack(p.speedReturnImpulse.x, dt, desiredVector.x)) x.Reset();
        } else if (returnRecoil && x.R < x.E) {
            x.Reset();
            returnRecoil = false;
        }
    }
}

// Limits the accumulated pitch itself, so input beyond the limit is not stored up and turning back
// responds at once.
void CameraControl::ClampRotation() {
    if (clampVerticalRotation)
        desiredVector.y = engine::mathf::clamp(desiredVector.y, verticalRotationLimits.min, verticalRotationLimits.max);
}

void CameraControl::CalculateQuaternion() {
    xDesiredRotation = engine::quat::angle_axis(desiredVector.x, engine::vec3::up());
    // Turning about the left axis makes a positive pitch look up.
    yDesiredRotation = engine::quat::angle_axis(desiredVector.y, engine::vec3::left());
}

void CameraControl::SmoothPosition() {
    // At 12.5 and a 0.02 s frame the camera covers a quarter of the remaining way. The clamp stops
    // a long frame from overshooting: 0.1 s would give 1.25.
    smoothPosition = engine::vec3::lerp(smoothPosition, desiredPosition,
                                        engine::mathf::clamp01(positionSmooth * engine::time().delta));
}

void CameraControl::SmoothingRotation() {
    const float dt = engine::time().delta;
    xSmoothRotation = engine::quat::slerp(xSmoothRotation, xDesiredRotation, rotationSmooth.x * dt);
    ySmoothRotation = engine::quat::slerp(ySmoothRotation, yDesiredRotation, rotationSmooth.y * dt);
}

void CameraControl::ApplyPosition() {
    if (engine::transform* camera = instanceTransform.get()) camera->set_local_position(smoothPosition);
}

void CameraControl::ApplyRotation() {
    // Yaw goes to the controller's body and pitch to the camera's local rotation, so the two do
    // not mix.
    if (engine::component* owner = controller.get()) owner->transform().set_rotation(xSmoothRotation);
    if (engine::transform* camera = instanceTransform.get()) camera->set_local_rotation(ySmoothRotation);
}

void CameraControl::ClampHorizontalRotation(float min, float max) {
    // The accumulated yaw is not wrapped at 360, so after a full turn the limits are compared with
    // the larger angle.
    desiredVector.x = engine::mathf::clamp(desiredVector.x, min, max);
}

void CameraControl::ZoomHandler() {
    if (!services::touch_controls::current().button_down(ZoomButton)) return;
    const bool wasZooming = isZooming;
    isZooming = !isZooming;
    if (wasZooming)
        ZoomOut();
    else
        ZoomIn();
}

void CameraControl::ZoomIn() {
    if (!isZooming) OnZoomCallback.raise(true, zoomSettings.fieldOfView);
    ZoomEvent.invoke();
    isZooming = true;
    ChangeFieldOfView(zoomSettings, true);
}

void CameraControl::ZoomOut() {
    if (isZooming) OnZoomCallback.raise(false, defaultFOVSettings.fieldOfView);
    ZoomEvent.invoke();
    isZooming = false;
    ChangeFieldOfView(defaultFOVSettings, true);
}

void CameraControl::SwayingHandler() {
    if (!useSideSway) return;
    if (FPController* c = GetController()) sideSway.CalculateSway(c->GetHorizontalInput());
}

void CameraControl::ChangeFieldOfView(FOVAnimationSettings settings, bool force) {
    // Before Initialize there is no coroutine owner, and the request is dropped.
    if (!changeFOVCoroutine.Made()) return;
    changeFOVCoroutine->Start([this](FOVAnimationSettings s) { return ChangeFOV(std::move(s)); }, std::move(settings),
                              force);
}

// The settings are taken by value because the coroutine goes on after its caller has returned,
// when a reference could dangle.
engine::routine CameraControl::ChangeFOV(FOVAnimationSettings settings) {
    float time = 0;
    const float duration = settings.duration > 0 ? settings.duration : FOVAnimationSettings::ShortestDuration;
    const float speed = 1.0f / duration;
    engine::camera* camera = cameraComponent.get();
    // Starts from the present field of view, so a zoom reversed halfway goes on from there without
    // a jump.
    const float start = camera != nullptr ? camera->field_of_view() : settings.fieldOfView;
    while (time < 1) {
        // At a duration of 0.25 s and 0.02 s frames, time grows by 0.08 and the loop ends after 13
        // passes at about 1.04, so the curve is also asked slightly beyond 1.
        time += engine::time().delta * speed;
        // Fetched again on each pass, since the camera may be gone after a wait.
        if (engine::camera* c = cameraComponent.get())
            c->set_field_of_view(engine::mathf::lerp(start, settings.fieldOfView, settings.EvaluateCurve(time)));
        co_await engine::next_frame{};
    }
}

} // namespace TarvikFPSRuntime
