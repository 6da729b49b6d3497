/*
 * Lets an object return itself to its pool, at once through Push or after a delay that begins on
 * activation. It relies on on_create having run: that fetches the manager and makes the timer
 * which activation starts and deactivation stops.
 */
#include "framework/core/pooling/pool_object.h"

#include "engine/app/log.h"
#include "framework/core/pooling/pool_manager.h"
#include "framework/core/utility/tarvik_extension.h"

namespace TarvikFPSRuntime {

PoolObject::PoolObject() : poolObjectID(TarvikExtension::GenerateID(7)) {}

// The copy keeps the id and so returns to the same pool. Manager, timer and callback lists are
// left out: the lambdas added in on_create capture the source object, and the copy needs its own.
PoolObject::PoolObject(const PoolObject& other)
    : component_of(other), IPoolObject(other), onBeforePushEvent(other.onBeforePushEvent),
      onAfterPushEvent(other.onAfterPushEvent), poolObjectID(other.poolObjectID), delayedTime(other.delayedTime) {}

void PoolObject::on_create() {
    poolManager = Singleton<PoolManager>::Instance();
    delayedPushCoroutine.emplace(*this);
    OnBeforePushCallback.add([this] { onBeforePushEvent.invoke(); });
    OnAfterPushCallback.add([this] { onAfterPushEvent.invoke(); });
}

void PoolObject::on_activate() {
    // A delay of 0 counts too; a negative one turns the timed return off.
    if (delayedTime >= 0 && delayedPushCoroutine)
        delayedPushCoroutine->Start([this](float time) { return DelayedPush(time); }, delayedTime, false);
}

void PoolObject::on_deactivate() {
    // Ends the countdown, so that an object returned early is not pushed a second time by it.
    if (delayedTime >= 0 && delayedPushCoroutine) delayedPushCoroutine->Stop();
}

engine::routine PoolObject::DelayedPush(float time) {
    co_await engine::wait_seconds{time};
    OnBeforePushCallback.raise();
    Push();
    OnAfterPushCallback.raise();
}

// Raises neither callback itself; DelayedPush does so around its call.
void PoolObject::Push() {
    PoolManager* manager = poolManager.get();
    if (manager == nullptr) {
        engine::log::warning("pool: '" + object().name() + "' has no pool service to return to; it stays in use");
        return;
    }
    manager->Push(this);
}

} // namespace TarvikFPSRuntime
