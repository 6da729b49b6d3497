#include "engine/anim/animator_system.h"

#include <memory>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/core/world.h"

namespace engine {
namespace {

struct system_state {
    std::vector<handle<animator>> animators;
    void run() {
        std::erase_if(animators, [](const handle<animator>& h) { return h.empty(); });
        // Animators enrolled during the phase wait for the next frame.
        const std::size_t n = animators.size();
        for (std::size_t i = 0; i < n; ++i)
            if (animator* a = animators[i].get()) a->animate();
    }
};

// Owned by the world's hook: when the world goes, the hook and the state go with it and the next world starts
// afresh.
std::weak_ptr<system_state>& current_state() {
    static std::weak_ptr<system_state> state;
    return state;
}

system_state* state_of_world(bool create) {
    if (auto s = current_state().lock()) return s.get();
    if (!create || !world::exists()) return nullptr;
    auto s = std::make_shared<system_state>();
    current_state() = s;
    world::current().add_phase_hook(frame_phase::animate, [s] { s->run(); });
    return s.get();
}

} // namespace

void animator_system::enrol(animator& a) {
    if (system_state* s = state_of_world(true)) s->animators.emplace_back(a);
}

int animator_system::enrolled_count() {
    system_state* s = state_of_world(false);
    if (s == nullptr) return 0;
    int n = 0;
    for (const auto& h : s->animators)
        if (!h.empty()) ++n;
    return n;
}

} // namespace engine
