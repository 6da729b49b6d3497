/*
 * Runs one spawn item: Spawning waits, makes instances in batches, places each one and hands it to
 * Adopt, which gives it a respawn rule and announces it. GetSpawnPosition serves both these spawns
 * and later respawns, so both advance the same point counter. A scene object is adopted where it
 * stands, with no delays or copies.
 */
#include "framework/characters/spawn/spawn_settings.h"

#include "engine/app/log.h"
#include "engine/core/world.h"
#include "framework/characters/spawn/respawn_handler.h"
#include "framework/characters/spawn/respawn_logic_base.h"
#include "framework/characters/spawn/spawn_manager.h"
#include "framework/characters/spawn/spawn_report.h"
#include "framework/core/pooling/pool_manager.h"
#include "framework/core/pooling/pool_object.h"
#include "framework/core/utility/a_math.h"

namespace TarvikFPSRuntime {

engine::transform* SpawnSettings::GetPoint(int index) const {
    if (index < 0 || index >= static_cast<int>(points.size())) return nullptr;
    return points[static_cast<std::size_t>(index)].get();
}

void SpawnSettings::SetPoint(int index, engine::transform* point) {
    if (index < 0 || index >= static_cast<int>(points.size())) return;
    points[static_cast<std::size_t>(index)] = point;
}

// Covers an index outside the list as well as a point whose handle is empty: both log a warning
// and give the origin.
engine::vec3 SpawnSettings::PointPosition(int index) const {
    if (const engine::transform* point = GetPoint(index)) return point->position();
    engine::log::warning("spawn: item '" + id + "' has no spawn point " + std::to_string(index) +
                         "; it spawns at the origin");
    return {};
}

engine::vec3 SpawnSettings::GetSpawnPosition() {
    switch (placement) {
    case Placement::Point:
        return PointPosition(0);
    case Placement::MultiplePoints: {
        const int count = static_cast<int>(points.size());
        if (count == 0) return PointPosition(0);
        // The list can shrink between calls, so a stale index starts over at 0. With three points
        // the calls use 0, 1, 2, then 0 again; the empty list has already returned, so the modulo
        // never divides by zero.
        if (currentSpawnPoint < 0 || currentSpawnPoint >= count) currentSpawnPoint = 0;
        const engine::vec3 at = PointPosition(currentSpawnPoint);
        currentSpawnPoint = (currentSpawnPoint + 1) % count;
        return at;
    }
    case Placement::Sphere:
        return AMath::RandomPositionInCircle(PointPosition(0), radius);
    }
    return {};
}

// An object that already carries a handler, such as a reused pool object, keeps that component and
// has its rule replaced. The callback comes last, so listeners see a handler that is already set
// up.
void SpawnSettings::Adopt(engine::scene_object& spawned, SpawnManager& spawnManager) {
    auto* handler = spawned.get_component<RespawnHandler>();
    if (handler == nullptr) handler = &spawned.add_component<RespawnHandler>();
    // Each instance gets its own clone, since a rule remembers a single target.
    handler->Initialize(respawnLogic ? respawnLogic->Clone() : nullptr, &spawnManager, id);
    SpawnReport::Placed("spawned", spawned.transform(), "item " + id);
    OnSpawnCallback.raise(&spawned);
}

engine::routine SpawnSettings::ExecuteSpawn(SpawnManager& spawnManager) {
    // The shared pointer passed along keeps the item alive across the routine's waits; the manager
    // goes as a handle, so it can be checked again after them.
    return Spawning(weak_from_this().lock(), this, engine::handle<SpawnManager>(spawnManager));
}

engine::routine SpawnSettings::Spawning(std::shared_ptr<SpawnSettings> self, SpawnSettings* item,
                                        engine::handle<SpawnManager> spawnManager) {
    (void)self;
    engine::scene_object* original = item->target.get();
    if (original == nullptr || !spawnManager) {
        engine::log::warning("spawn: item '" + item->id + "' has no target; nothing spawns");
        co_return;
    }
    if (item->sceneObject) {
        item->Adopt(*original, *spawnManager);
        co_return;
    }
    // Subscribed once per item, so running it again does not invoke the event twice per spawn.
    if (item->forwarder == 0)
        item->forwarder = item->OnSpawnCallback.add([item](engine::scene_object*) { item->onSpawnEvent.invoke(); });
    engine::handle<PoolObject> poolObject;
    if (item->isPoolObject) {
        PoolObject* own = original->get_component<PoolObject>();
        if (own == nullptr) {
            own = &original->add_component<PoolObject>();
            own->SetDelayedTime(-1);
        }
        poolObject = own;
    }
    co_await engine::wait_seconds{item->executeDelay};
    // Makes repeatCount times instanceCount attempts: 2 batches of 3 give 6.
    for (int batch = 0; batch < item->repeatCount; ++batch) {
        for (int i = 0; i < item->instanceCount; ++i) {
            engine::scene_object* spawned = nullptr;
            if (item->isPoolObject) {
                PoolManager* pool = PoolManager::Instance();
                if (pool != nullptr) spawned = pool->CreateOrPop(poolObject.get());
            } else if (engine::scene_object* copied = item->target.get()) {
                spawned = &engine::world::current().instantiate(*copied);
            }
            if (spawned != nullptr && spawnManager) {
                // Position and rotation are set before Adopt, so the report and the listeners see
                // the final place.
                spawned->transform().set_position(item->GetSpawnPosition());
                spawned->transform().set_rotation(item->GetSpawnRotation());
                item->Adopt(*spawned, *spawnManager);
            }
            // Also waited after the last instance of a batch and after a failed attempt. With 3
            // instances, instantiateDelay 1 and repeatDelay 5, batches start about 8 seconds
            // apart.
            co_await engine::wait_seconds{item->instantiateDelay};
        }
        co_await engine::wait_seconds{item->repeatDelay};
    }
}

} // namespace TarvikFPSRuntime
