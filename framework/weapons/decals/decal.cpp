/*
 * Finds the decal templates that belong to a hit surface and places one through the pool. Both
 * Spawn forms reduce their hit to a collider, point and normal for Place, which asks TryGetDecal
 * for a template before it touches the pool. The scene services sit in one static record, filled
 * on first use and emptied by the registered reset.
 */
#include "framework/weapons/decals/decal.h"

#include <memory>

#include "engine/app/random.h"
#include "engine/app/statics.h"
#include "engine/core/scene_object.h"
#include "engine/math/quat.h"
#include "engine/physics/collider.h"
#include "engine/physics/collision.h"
#include "engine/physics/ray_hit.h"
#include "framework/core/mapping/decal_mapping.h"
#include "framework/core/pooling/pool_manager.h"
#include "framework/core/pooling/pool_object.h"
#include "framework/core/terrain/surface_lookup.h"
#include "framework/core/terrain/terrain_manager.h"
#include "framework/weapons/weapon_report.h"

namespace TarvikFPSRuntime {

namespace {

using Storage = Serialization::Collections::PoolObjectStorage;

// The flag tells "not looked up yet" from "looked up and not found", so a missing service is not
// searched for again until a reset.
struct Services {
    bool taken = false;
    engine::handle<TerrainManager> terrain;
    engine::handle<PoolManager> pool;
};

void ResetServices();

Services& Statics() {
    static Services services;
    // Runs once, on the first access, so the reset is registered before any service can be stored
    // in the record.
    static const bool registered = (engine::statics::register_reset(&ResetServices), true);
    (void)registered;
    return services;
}

// A fresh record also clears the taken flag, which makes the next use look both services up again.
void ResetServices() { Statics() = Services{}; }

Services& Taken() {
    Services& s = Statics();
    if (!s.taken) {
        s.taken = true;
        s.terrain = Singleton<TerrainManager>::Instance();
        s.pool = Singleton<PoolManager>::Instance();
    }
    return s;
}

// The storage of the surface under the point, or null.
const Storage* SurfaceStorage(const DecalMapping* mapping, const engine::collider* other, engine::vec3 point) {
    if (mapping == nullptr || other == nullptr) return nullptr;
    return SurfaceValue(mapping, Taken().terrain.get(), other, point);
}

} // namespace

TerrainManager* Decal::TerrainManagerInstance() { return Taken().terrain.get(); }
PoolManager* Decal::PoolManagerInstance() { return Taken().pool.get(); }
void Decal::ResetForTests() { ResetServices(); }

bool Decal::TryGetDecal(const DecalMapping* mapping, const engine::collider* other, engine::vec3 point,
                        PoolObject*& decal) {
    decal = nullptr;
    const Storage* storage = SurfaceStorage(mapping, other, point);
    // An empty list must stop here, since the random pick below would have no valid index to
    // return.
    if (storage == nullptr || storage->GetData().empty()) return false;
    const auto& templates = storage->GetData();
    // The list size is the upper bound and must itself be left out of the draw: three templates
    // give index 0, 1 or 2.
    decal = templates[static_cast<std::size_t>(engine::random::range(0, static_cast<int>(templates.size())))].get();
    // The chosen entry is a handle that may refer to nothing, so a filled list can still end in
    // false.
    return decal != nullptr;
}

// Unlike TryGetDecal, this succeeds on an empty list. The caller gets a pointer to the storage's
// own list, not a copy, and must not keep it longer than the storage lives.
bool Decal::TryGetDecals(const DecalMapping* mapping, const engine::collider* other, engine::vec3 point,
                         const std::vector<engine::handle<PoolObject>>*& decals) {
    const Storage* storage = SurfaceStorage(mapping, other, point);
    decals = storage != nullptr ? &storage->GetData() : nullptr;
    return decals != nullptr;
}

engine::scene_object* Decal::Place(const DecalMapping* mapping, const engine::collider* other, engine::vec3 point,
                                   engine::vec3 normal) {
    PoolObject* decal = nullptr;
    if (!TryGetDecal(mapping, other, point, decal)) return nullptr;
    PoolManager* pool = PoolManagerInstance();
    if (pool == nullptr) return nullptr;
    // The collider can be dereferenced here because a null one has already made TryGetDecal fail.
    engine::scene_object* placed =
        pool->CreateOrPop(decal, point, engine::quat::look_rotation(normal), &other->transform());
    if (placed != nullptr && WeaponReport::Observed())
        WeaponReport::Line("decal " + decal->object().name() + " on " + other->object().name());
    return placed;
}

engine::scene_object* Decal::Spawn(const DecalMapping* mapping, const engine::ray_hit& hitInfo) {
    return Place(mapping, hitInfo.collider, hitInfo.point, hitInfo.normal);
}

engine::scene_object* Decal::Spawn(const DecalMapping* mapping, const engine::contact_point& contactPoint) {
    return Place(mapping, contactPoint.other_collider, contactPoint.point, contactPoint.normal);
}

} // namespace TarvikFPSRuntime
