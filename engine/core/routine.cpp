#include "engine/core/routine.h"

#include "engine/core/world.h"

namespace engine {

bool routine_handle::running() const { return world::exists() && world::current().scheduler().running(*this); }

std::coroutine_handle<> routine::promise_type::final_awaiter::await_suspend(
    std::coroutine_handle<promise_type> h) noexcept {
    std::coroutine_handle<> next = h.promise().continuation;
    if (next) {
        world::current().scheduler().set_current(h.promise().slot, next);
        return next;
    }
    return std::noop_coroutine();
}

std::coroutine_handle<> routine::await_suspend(std::coroutine_handle<promise_type> parent) noexcept {
    promise_type& child = h_.promise();
    child.continuation = parent;
    child.slot = parent.promise().slot;
    world::current().scheduler().set_current(child.slot, h_);
    return h_;
}

void detail::register_wait(std::uint32_t slot, wait_kind kind, double seconds, custom_wait* custom) {
    world::current().scheduler().register_wait(slot, kind, seconds, custom);
}

} // namespace engine
