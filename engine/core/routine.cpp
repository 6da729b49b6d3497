#include "engine/core/routine.h"

#include <memory>
#include <vector>

#include "engine/core/world.h"

namespace engine {

namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool pooled_frames = false;
#else
constexpr bool pooled_frames = true;
#endif

// Size classes of 64 bytes up to 2 KiB; larger frames go to the heap. Blocks are carved from 64 KiB chunks and
// kept for reuse: the pool grows to the busiest moment's size and stays there.
constexpr std::size_t frame_granule = 64;
constexpr std::size_t frame_classes = 32;
constexpr std::size_t chunk_bytes = 64 * 1024;

struct free_block {
    free_block* next;
};

class frame_pool {
public:
    void* take(std::size_t cls) {
        if (free_block* b = free_[cls]) {
            free_[cls] = b->next;
            return b;
        }
        const std::size_t bytes = (cls + 1) * frame_granule;
        if (left_ < bytes) {
            chunks_.push_back(std::make_unique<std::byte[]>(chunk_bytes));
            next_ = chunks_.back().get();
            left_ = chunk_bytes;
        }
        void* p = next_;
        next_ += bytes;
        left_ -= bytes;
        return p;
    }
    void give(void* p, std::size_t cls) {
        auto* b = static_cast<free_block*>(p);
        b->next = free_[cls];
        free_[cls] = b;
    }

private:
    free_block* free_[frame_classes] = {};
    std::byte* next_ = nullptr;
    std::size_t left_ = 0;
    std::vector<std::unique_ptr<std::byte[]>> chunks_;
};

frame_pool& pool() {
    static frame_pool p;
    return p;
}

std::size_t class_of(std::size_t size) { return (size + frame_granule - 1) / frame_granule - 1; }

} // namespace

void* routine::promise_type::operator new(std::size_t size) {
    const std::size_t cls = class_of(size);
    if (!pooled_frames || cls >= frame_classes) return ::operator new(size);
    return pool().take(cls);
}

void routine::promise_type::operator delete(void* p, std::size_t size) noexcept {
    const std::size_t cls = class_of(size);
    if (!pooled_frames || cls >= frame_classes) {
        ::operator delete(p);
        return;
    }
    pool().give(p, cls);
}

bool routine_handle::running() const { return world::exists() && world::current().scheduler().running(*this); }

std::coroutine_handle<>
routine::promise_type::final_awaiter::await_suspend(std::coroutine_handle<promise_type> h) noexcept {
    // The run goes on in the routine that awaited this one; none: the run is over, which its scheduler sees as no
    // current coroutine.
    std::coroutine_handle<> next = h.promise().continuation;
    if (h.promise().link != nullptr) h.promise().link->runner->set_current(h.promise().slot, next);
    return next ? next : std::noop_coroutine();
}

std::coroutine_handle<> routine::await_suspend(std::coroutine_handle<promise_type> parent) noexcept {
    promise_type& child = h_.promise();
    child.continuation = parent;
    child.slot = parent.promise().slot;
    child.link = parent.promise().link;
    child.link->runner->set_current(child.slot, h_);
    return h_;
}

} // namespace engine
