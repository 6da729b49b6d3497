#pragma once
// Impact marks chosen by the surface hit: the strongest painted layer's texture under the point for a collider
// tagged "Terrain" (while the terrain service has its detectors; the physic material is then never asked), else
// the collider's shared physic material. One template of the surface's storage is picked at random and taken from
// the pool at the hit point, facing along the normal, under the object hit.
//
// The terrain and pool services are taken at the first use and held as handles, checked at every use: they die
// with their scene, and without one the decal is not placed (without the terrain service terrains count as
// untagged). ResetForTests forgets them.
#include <vector>

#include "engine/core/handle.h"
#include "engine/math/vec3.h"

namespace engine {
class collider;
class scene_object;
struct contact_point;
struct ray_hit;
} // namespace engine

namespace TarvikFPSRuntime {

class DecalMapping;
class PoolManager;
class PoolObject;
class TerrainManager;

class Decal {
public:
    Decal() = delete;

    // The placed decal's object, or null.
    static engine::scene_object* Spawn(const DecalMapping* mapping, const engine::ray_hit& hitInfo);
    static engine::scene_object* Spawn(const DecalMapping* mapping, const engine::contact_point& contactPoint);
    static bool TryGetDecal(const DecalMapping* mapping, const engine::collider* other, engine::vec3 point,
                            PoolObject*& decal);
    static bool TryGetDecals(const DecalMapping* mapping, const engine::collider* other, engine::vec3 point,
                             const std::vector<engine::handle<PoolObject>>*& decals);

    static TerrainManager* TerrainManagerInstance();
    static PoolManager* PoolManagerInstance();
    static void ResetForTests();

private:
    static engine::scene_object* Place(const DecalMapping* mapping, const engine::collider* other, engine::vec3 point,
                                       engine::vec3 normal);
};

} // namespace TarvikFPSRuntime
