#pragma once
// A service that lives as long as the world of the run: made on first use, dropped when the world goes, so that
// every test's world starts from the defaults. The world owns it through a phase hook whose function holds it;
// a service with a `void sample()` member has it called from that hook (input phase, start of each frame).
// Without a world one process-wide instance serves (pure unit tests of the service itself).
#include <memory>

#include "engine/core/frame_phase.h"
#include "engine/core/world.h"

namespace engine {

template <class T>
class world_service {
public:
    static T& get() {
        if (!world::exists()) {
            static T fallback;
            return fallback;
        }
        if (current_ == nullptr) {
            auto owned = std::make_shared<holder>();
            current_ = &owned->value;
            world::current().add_phase_hook(frame_phase::input, [owned] {
                if constexpr (requires(T & t) { t.sample(); }) owned->value.sample();
            });
        }
        return *current_;
    }
    // Null when the current world has not made one yet.
    static T* find() { return world::exists() ? current_ : nullptr; }

private:
    struct holder {
        holder() = default;
        holder(const holder&) = delete;
        holder& operator=(const holder&) = delete;
        ~holder() { current_ = nullptr; }
        T value;
    };
    static inline T* current_ = nullptr;
};

} // namespace engine
