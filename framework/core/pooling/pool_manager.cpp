/*
 * Routes requests to the pool kept under a template's id, making one when CreateOrPop or Push
 * finds none. Calls that take a template and may change its pool go through PoolFor, which can
 * rewrite the template's id and the pool's template; TryPeek and ContainsContainer go through
 * Lookup, which changes neither. Objects come out through PoolContainer::Pop and return through
 * Push, which goes by id alone and moves them under the manager.
 */
#include "framework/core/pooling/pool_manager.h"

#include <string>

#include "engine/app/log.h"
#include "engine/core/world.h"
#include "framework/core/pooling/pool_object.h"
#include "framework/core/utility/tarvik_extension.h"

namespace TarvikFPSRuntime {

// Only a template qualifies, so an ordinary instance is not given a pool by its path. The result
// points at a key in the dictionary and is meant to be used before the set of pools changes.
const std::string* PoolManager::LeftByGoneTemplate(const PoolObject& original) const {
    if (!original.object().is_template()) return nullptr;
    const std::string path = TarvikExtension::GetPath(original.transform());
    const std::string* found = nullptr;
    // The smallest id among several, so that the choice does not hang on the dictionary's order.
    for (const auto& [id, container] : pool)
        if (container.GetOriginal() == nullptr && container.GetOriginalPath() == path && (!found || id < *found))
            found = &id;
    return found;
}

// The template's own id goes first; the path search walks over the pools and runs only when that
// id is unknown.
const PoolContainer* PoolManager::Lookup(const PoolObject& original) const {
    if (const PoolContainer* container = pool.Find(original.GetPoolObjectID())) return container;
    const std::string* id = LeftByGoneTemplate(original);
    return id != nullptr ? pool.Find(*id) : nullptr;
}

PoolContainer* PoolManager::PoolFor(PoolObject& original) {
    PoolContainer* container = pool.Find(original.GetPoolObjectID());
    if (container == nullptr) {
        const std::string* id = LeftByGoneTemplate(original);
        if (id == nullptr) return nullptr;
        // From here the id finds the pool without another path search. Copies of the template
        // carry it too, so they come back to this pool.
        original.SetPoolObjectID(*id);
        container = pool.Find(*id);
    }
    // This also covers an id that matched while the pool's template is gone. A template that still
    // exists is left in place, whoever asks.
    if (container->GetOriginal() == nullptr) container->SetOriginal(original);
    return container;
}

engine::scene_object* PoolManager::CreateOrPop(PoolObject* original) {
    if (original == nullptr) return nullptr;
    PoolContainer* container = PoolFor(*original);
    if (container == nullptr) {
        // A Free pool raises its capacity with each copy: three calls with nothing returned take
        // it from 1 to 4, and all three copies fit when they come back.
        pool.Add(original->GetPoolObjectID(), PoolContainer(*original, Allocator::Free, 1));
        container = pool.Find(original->GetPoolObjectID());
    }
    return container->Pop();
}

engine::scene_object* PoolManager::CreateOrPop(PoolObject* original, engine::vec3 position, engine::quat rotation) {
    engine::scene_object* instance = CreateOrPop(original);
    // The pose is set after Pop, so a reused instance is already switched on when it moves.
    if (instance != nullptr) instance->transform().set_position_and_rotation(position, rotation);
    return instance;
}

engine::scene_object* PoolManager::CreateOrPop(PoolObject* original, engine::vec3 position, engine::quat rotation,
                                               engine::transform* parent) {
    engine::scene_object* instance = CreateOrPop(original, position, rotation);
    if (instance != nullptr) instance->transform().set_parent(parent, true);
    return instance;
}

engine::scene_object* PoolManager::Pop(std::string_view id) {
    PoolContainer* container = pool.Find(id);
    return container != nullptr ? container->Pop() : nullptr;
}

engine::scene_object* PoolManager::Pop(PoolObject* original) {
    if (original == nullptr) return nullptr;
    PoolContainer* container = PoolFor(*original);
    return container != nullptr ? container->Pop() : nullptr;
}

void PoolManager::Push(PoolObject* poolObject) {
    if (poolObject == nullptr) return;
    // Looked up by id, not through PoolFor: an instance that comes back to a pool whose template
    // is gone does not become its template.
    PoolContainer* container = pool.Find(poolObject->GetPoolObjectID());
    if (container == nullptr) {
        // Here the object itself is both the pool's original and its first stored instance.
        pool.Add(poolObject->GetPoolObjectID(), PoolContainer(*poolObject, Allocator::Free, 1));
        container = pool.Find(poolObject->GetPoolObjectID());
    }
    engine::scene_object& instance = poolObject->object();
    container->Push(&instance);
    // An instance the pool had no room for is gone: it is not moved.
    if (!instance.destroyed()) instance.transform().set_parent(&transform(), true);
}

bool PoolManager::TryPeek(std::string_view id, engine::scene_object*& instance) const {
    const PoolContainer* container = pool.Find(id);
    if (container == nullptr) {
        instance = nullptr;
        return false;
    }
    return container->TryPeek(instance);
}

bool PoolManager::TryPeek(PoolObject* original, engine::scene_object*& instance) const {
    const PoolContainer* container = original != nullptr ? Lookup(*original) : nullptr;
    if (container == nullptr) {
        instance = nullptr;
        return false;
    }
    return container->TryPeek(instance);
}

bool PoolManager::InstantiateContainer(PoolObject* original, Allocator allocator, int capacity) {
    if (original == nullptr) return false;
    const std::string& id = original->GetPoolObjectID();
    // PoolFor is more than a test: a refused call can still have given this template the pool, and
    // the id, of a gone one.
    if (PoolFor(*original) != nullptr) {
        engine::log::error("pool: a pool for '" + id + "' exists already; no second container made");
        return false;
    }
    engine::world& w = engine::the_world();
    engine::scene_object& containerObject = w.create_object(id + " [Container]", &object());
    containerObject.transform().set_local_position(engine::vec3::zero());
    containerObject.transform().set_local_rotation(engine::quat::identity());
    PoolContainer container(*original, allocator, capacity);
    // A capacity below 1 makes no copies and adds an empty pool. The copies start under the
    // container object, but after use Push puts them under the manager's own object.
    for (int i = 0; i < capacity; ++i) {
        engine::scene_object& copy = w.instantiate(original->object(), &containerObject);
        copy.transform().set_local_position(engine::vec3::zero());
        copy.transform().set_local_rotation(engine::quat::identity());
        copy.set_active(false);
        container.Push(&copy);
    }
    pool.Add(id, container);
    return true;
}

void PoolManager::ReallocateContainer(std::string_view id, Allocator allocator, int capacity) {
    if (PoolContainer* container = pool.Find(id)) container->Reallocate(allocator, capacity);
}

void PoolManager::ReallocateContainer(PoolObject* original, Allocator allocator, int capacity) {
    if (original == nullptr) return;
    if (PoolContainer* container = PoolFor(*original)) container->Reallocate(allocator, capacity);
}

bool PoolManager::RemoveContainer(std::string_view id) {
    PoolContainer* container = pool.Find(id);
    if (container == nullptr) return false;
    engine::world& w = engine::the_world();
    // Instances in use are not in the stack. One pushed later finds no pool under its id, unless
    // one was made meanwhile, and Push starts a new one around it.
    for (const auto& stored : *container)
        if (engine::scene_object* instance = stored.get()) w.destroy(*instance);
    pool.Remove(std::string(id));
    return true;
}

bool PoolManager::RemoveContainer(PoolObject* original) {
    // The order matters: PoolFor may replace the template's id, which is read only afterwards. A
    // reloaded template with id N that takes over pool A thus removes A.
    return original != nullptr && PoolFor(*original) != nullptr && RemoveContainer(original->GetPoolObjectID());
}

bool PoolManager::ContainsContainer(std::string_view id) const { return pool.ContainsKey(id); }

bool PoolManager::ContainsContainer(PoolObject* original) const {
    // Goes through Lookup, so that asking does not hand over a gone template's pool.
    return original != nullptr && Lookup(*original) != nullptr;
}

PoolContainer* PoolManager::GetPoolContainer(std::string_view id) { return pool.Find(id); }

// Unlike ContainsContainer, this can rewrite the template's id and point the pool at it.
PoolContainer* PoolManager::GetPoolContainer(PoolObject* original) {
    return original != nullptr ? PoolFor(*original) : nullptr;
}

} // namespace TarvikFPSRuntime
