#pragma once
// The pool service: one pool per template, keyed by the template's poolObjectID. Stored instances live under the
// manager's object (or a container object below it). The manager that Instance creates survives scene loads, and
// its pools with it.
//
// A null template (or an id without a pool) gives the empty answer: null, false or nothing. Push of an object
// whose id has no pool makes a Free pool of capacity 1 around it. InstantiateContainer under an id that already
// has a pool is refused with a log line before anything is made.
//
// A template is known by its id, made once with it; a scene that is loaded again builds its templates anew, and
// each new one would bring a new id. So a template whose id has no pool finds the pool of the gone template with
// its name path ("root/child"), takes that pool's id, and the pool copies the new template from then on: a reload
// finds its pool again, and the stored copies are reused instead of piling up in new pools under the kept manager.
// A pool whose template is gone is likewise pointed at a template that arrives with its id.
#include <string>
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/math/quat.h"
#include "engine/math/vec3.h"
#include "framework/core/collections/dictionary_string_to_pool_container.h"
#include "framework/core/pooling/pool_container.h"
#include "framework/core/singleton/singleton.h"

namespace TarvikFPSRuntime {

class PoolObject;

class PoolManager : public engine::component_of<PoolManager, Singleton<PoolManager>> {
public:
    using Allocator = PoolContainer::Allocator;
    using DictionaryStringToPoolContainer = Serialization::Collections::DictionaryStringToPoolContainer;

    // An instance from the template's pool (a Free pool of capacity 1 is made when missing); null for a null
    // template or when the pool gives nothing.
    engine::scene_object* CreateOrPop(PoolObject* original);
    // ... then placed at the world position and rotation.
    engine::scene_object* CreateOrPop(PoolObject* original, engine::vec3 position, engine::quat rotation);
    // ... then put under parent, its world pose kept.
    engine::scene_object* CreateOrPop(PoolObject* original, engine::vec3 position, engine::quat rotation,
                                      engine::transform* parent);
    // The pool's Pop; null when there is no pool (none is made).
    engine::scene_object* Pop(std::string_view id);
    engine::scene_object* Pop(PoolObject* original);
    // Returns the object to its pool and puts it under the manager's object, its world pose kept.
    void Push(PoolObject* poolObject);
    bool TryPeek(std::string_view id, engine::scene_object*& instance) const;
    bool TryPeek(PoolObject* original, engine::scene_object*& instance) const;
    // A pool filled with `capacity` switched-off copies under a "{id} [Container]" object below the manager; false
    // when refused.
    bool InstantiateContainer(PoolObject* original, Allocator allocator, int capacity);
    void ReallocateContainer(std::string_view id, Allocator allocator, int capacity);
    void ReallocateContainer(PoolObject* original, Allocator allocator, int capacity);
    // Destroys the stored instances (not those in use) and removes the pool; false when there is none.
    bool RemoveContainer(std::string_view id);
    bool RemoveContainer(PoolObject* original);
    bool ContainsContainer(std::string_view id) const;
    bool ContainsContainer(PoolObject* original) const;
    PoolContainer* GetPoolContainer(std::string_view id);
    PoolContainer* GetPoolContainer(PoolObject* original);
    int ContainerCount() const { return pool.Count(); }

protected:
    const DictionaryStringToPoolContainer& GetPool() const { return pool; }
    void SetPool(DictionaryStringToPoolContainer value) { pool = std::move(value); }

private:
    // The template's pool (its id's, else one left by a gone template of its name path), without taking it over.
    const PoolContainer* Lookup(const PoolObject& original) const;
    // The same, the pool taken over by the template when its own template is gone; null when there is none.
    PoolContainer* PoolFor(PoolObject& original);
    // Id of the pool that a gone template of this name path left, or null.
    const std::string* LeftByGoneTemplate(const PoolObject& original) const;

    DictionaryStringToPoolContainer pool;
};

} // namespace TarvikFPSRuntime
