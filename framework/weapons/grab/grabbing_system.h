#pragma once
// The player's hands for loose physics objects: the on-screen button "F" grabs the grabbable object the camera
// looks at (a ray of grabRange against grabLayer, triggers ignored) or drops the one held; "Shoot" throws the held
// object along the camera's forward direction with an impulse of throwForce. Holding hides the weapon and a throw
// brings it back; a drop leaves it hidden. Death, going limp (either ragdoll), a weapon switch and the object
// breaking loose drop what is held. Both buttons are read from the touch controls, in the frame they go down.
#include <memory>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/callback_list.h"
#include "engine/core/component.h"
#include "engine/core/event_list.h"
#include "engine/core/handle.h"
#include "engine/physics/layer_mask.h"
#include "framework/weapons/grab/grab_joint.h"

namespace TarvikFPSRuntime {

class GrabbingSystem : public engine::component_of<GrabbingSystem> {
public:
    static constexpr const char* GrabButton = "F";
    static constexpr const char* ThrowButton = "Shoot";

    using GrabCallback = engine::callback_list<engine::scene_object*>;
    using Callback = engine::callback_list<>;

    void on_create() override;
    void on_frame() override;

    virtual void Grab(GrabJoint* grabJoint);
    virtual void Drop();
    virtual void Throw(float force);

    GrabCallback::token AddOnGrabCallback(GrabCallback::function f) { return OnGrabCallback.add(std::move(f)); }
    void RemoveOnGrabCallback(GrabCallback::token t) { OnGrabCallback.remove(t); }
    Callback::token AddOnDropCallback(Callback::function f) { return OnDropCallback.add(std::move(f)); }
    void RemoveOnDropCallback(Callback::token t) { OnDropCallback.remove(t); }
    Callback::token AddOnThrowCallback(Callback::function f) { return OnThrowCallback.add(std::move(f)); }
    void RemoveOnThrowCallback(Callback::token t) { OnThrowCallback.remove(t); }

    engine::transform* GetPlayerCamera() const { return playerCamera.get(); }
    void SetPlayerCamera(engine::transform* value) { playerCamera = value; }
    engine::transform* GetAttachBody() const { return attachBody.get(); }
    void SetAttachBody(engine::transform* value) { attachBody = value; }
    float GetGrabRange() const { return grabRange; }
    void SetGrabRange(float value) { grabRange = value; }
    float GetThrowForce() const { return throwForce; }
    void SetThrowForce(float value) { throwForce = value; }
    const std::shared_ptr<engine::audio_clip>& GetThrowSound() const { return throwSound; }
    void SetThrowSound(std::shared_ptr<engine::audio_clip> value) { throwSound = std::move(value); }
    int GetGrabLayer() const { return grabLayer; }
    void SetGrabLayer(int value) { grabLayer = value; }
    engine::event_list<>& OnGrabEvent() { return onGrabEvent; }
    void OnGrabEvent(engine::event_list<> value) { onGrabEvent = std::move(value); }
    engine::event_list<>& OnDropEvent() { return onDropEvent; }
    void OnDropEvent(engine::event_list<> value) { onDropEvent = std::move(value); }
    engine::event_list<>& OnThrowEvent() { return onThrowEvent; }
    void OnThrowEvent(engine::event_list<> value) { onThrowEvent = std::move(value); }
    engine::audio_source* GetAudioSource() const { return audioSource.get(); }
    void SetAudioSource(engine::audio_source* value) { audioSource = value; }
    bool IsGrabbing() const { return isGrabbing; }
    void IsGrabbing(bool value) { isGrabbing = value; }
    GrabJoint* GetStoredGrabJoint() const { return storedGrabJoint.get(); }

    // Designer data.
    engine::handle<engine::transform> playerCamera;
    engine::handle<engine::transform> attachBody;
    float grabRange = 1.5f; // metres
    float throwForce = 20;  // impulse, N s
    std::shared_ptr<engine::audio_clip> throwSound;
    int grabLayer = engine::all_layers;
    engine::event_list<> onGrabEvent, onDropEvent, onThrowEvent;

private:
    // Lets go of the held joint: its break no longer drops, it is steered no more, and nothing is held.
    void Release();
    // "<what> <held object>" for the trace.
    void Report(const char* what) const;

    engine::handle<engine::audio_source> audioSource;
    engine::handle<GrabJoint> storedGrabJoint;
    Callback::token breakToken{};
    bool isGrabbing = false;
    GrabCallback OnGrabCallback;
    Callback OnDropCallback, OnThrowCallback;
};

} // namespace TarvikFPSRuntime
