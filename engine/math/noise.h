#pragma once
// Two-dimensional gradient (Perlin) noise. Values lie in 0..1 (0.5 on every integer lattice point), vary
// smoothly with about one feature per unit, and depend only on (x, y): a fixed permutation table, no state.
// Non-finite input reads 0.5.
namespace engine {

float perlin_noise(float x, float y);

} // namespace engine
