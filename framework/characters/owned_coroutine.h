#pragma once
// A routine handle that its holder makes at creation, bound to the holder. A copy of the holder (instantiation) gets
// none: the copy makes its own at its creation.
#include <optional>

#include "engine/core/component.h"
#include "framework/core/coroutines/coroutine_object.h"

namespace TarvikFPSRuntime {

template <class... Args>
class OwnedCoroutine {
public:
    OwnedCoroutine() = default;
    OwnedCoroutine(const OwnedCoroutine&) {}
    OwnedCoroutine& operator=(const OwnedCoroutine&) { return *this; }

    void Make(engine::component& owner) { handle.emplace(owner); }
    bool Made() const { return handle.has_value(); }
    CoroutineObject<Args...>* operator->() { return &*handle; }
    bool IsProcessing() const { return handle && handle->IsProcessing(); }
    bool Stop() { return handle && handle->Stop(); }
    // The handle, or null before Make.
    CoroutineObject<Args...>* Get() { return handle ? &*handle : nullptr; }
    const CoroutineObject<Args...>* Get() const { return handle ? &*handle : nullptr; }
    // Replaces the handle by a copy of another (a run of the one replaced stops with it).
    void Set(const CoroutineObject<Args...>& other) {
        handle.reset();
        handle.emplace(other);
    }

private:
    std::optional<CoroutineObject<Args...>> handle;
};

} // namespace TarvikFPSRuntime
