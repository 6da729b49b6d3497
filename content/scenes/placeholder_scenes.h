#pragma once
// Scenes of the build whose games come with later work: each holds one object named after the scene, so that
// loading them works and shows where the player went.
namespace engine {
class world;
}

namespace content {
void build_orlan_gifs_placeholder(engine::world& w);
} // namespace content
