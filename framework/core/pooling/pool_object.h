#pragma once
// The component on every poolable template and its copies. Copies carry the template's poolObjectID and find its
// pool by it.
//
// Each activation starts, unforced, the automatic return after delayedTime seconds of game time (held while the
// time scale is 0); each deactivation stops it, so a fresh full delay starts at the next activation. A negative
// delayedTime turns the automatic return off. The return raises the before-push callbacks, pushes, then raises the
// after-push callbacks; a direct Push raises none. The pool service is taken at creation; when there was none (the
// service type was destroyed before), Push is refused with a log line and the object stays as it is.
#include <optional>
#include <string>

#include "engine/core/callback_list.h"
#include "engine/core/component.h"
#include "engine/core/event_list.h"
#include "engine/core/handle.h"
#include "engine/core/routine.h"
#include "framework/core/coroutines/coroutine_object.h"
#include "framework/core/pooling/i_pool_object.h"

namespace TarvikFPSRuntime {

class PoolManager;

class PoolObject : public engine::component_of<PoolObject>, public IPoolObject {
public:
    using Callback = engine::callback_list<>::function;
    using Token = engine::callback_list<>::token;

    PoolObject();
    // The designer's fields; the service, the return handle and the code callbacks are made at creation.
    PoolObject(const PoolObject& other);

    void Push() override;

    void on_create() override;
    void on_activate() override;
    void on_deactivate() override;

    // The automatic return: waits time seconds of game time, then returns the object.
    virtual engine::routine DelayedPush(float time);

    const std::string& GetPoolObjectID() const { return poolObjectID; }
    void SetPoolObjectID(std::string value) { poolObjectID = std::move(value); }
    float GetDelayedTime() const { return delayedTime; }
    void SetDelayedTime(float value) { delayedTime = value; }

    Token AddOnBeforePushCallback(Callback callback) { return OnBeforePushCallback.add(std::move(callback)); }
    void RemoveOnBeforePushCallback(Token token) { OnBeforePushCallback.remove(token); }
    Token AddOnAfterPushCallback(Callback callback) { return OnAfterPushCallback.add(std::move(callback)); }
    void RemoveOnAfterPushCallback(Token token) { OnAfterPushCallback.remove(token); }

protected:
    engine::event_list<>& GetOnBeforePushEvent() { return onBeforePushEvent; }
    void SetOnBeforePushEvent(engine::event_list<> value) { onBeforePushEvent = std::move(value); }
    engine::event_list<>& GetOnAfterPushEvent() { return onAfterPushEvent; }
    void SetOnAfterPushEvent(engine::event_list<> value) { onAfterPushEvent = std::move(value); }

public:
    // Designer events, bound by the scene data: raised just before and just after the automatic return.
    engine::event_list<> onBeforePushEvent;
    engine::event_list<> onAfterPushEvent;

private:
    std::string poolObjectID;
    float delayedTime = 7.0f; // seconds of game time; negative: no automatic return
    engine::handle<PoolManager> poolManager;
    std::optional<CoroutineObject<float>> delayedPushCoroutine;
    engine::callback_list<> OnBeforePushCallback;
    engine::callback_list<> OnAfterPushCallback;
};

} // namespace TarvikFPSRuntime
