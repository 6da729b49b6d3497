#pragma once
// The animation system of the current world: it keeps the animators in the order of their creation steps and runs
// their animate phase (root motion, then IK; see animator.h) from the world's animate hook. It installs itself on
// the world the first time an animator is enrolled; its state lives in that hook, so it goes with the world.
namespace engine {

class animator;

class animator_system {
public:
    static void enrol(animator& a);
    // Animators enrolled in the current world and not destroyed (0 without a world).
    static int enrolled_count();
};

} // namespace engine
