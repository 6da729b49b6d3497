#pragma once
// One pool: the stored, switched-off copies of a template, last in first out, up to `capacity`.
//
// Push stores an instance (switched off) while fewer than capacity are stored, else destroys it. Pop reuses the top
// (a stored instance destroyed elsewhere is replaced by a fresh copy) and switches it on; an empty pool follows its
// allocator, and a copy made then comes out as the engine makes it (active when the template is). A pool whose
// template is gone makes nothing: the request is logged and answered with null, until a rebuilt template of the same
// name path takes the pool over (SetOriginal, see PoolManager).
#include <string>

#include "engine/core/handle.h"
#include "engine/core/scene_object.h"
#include "framework/core/collections/stack_game_object.h"
#include "framework/core/pooling/pool_container_base.h"

namespace TarvikFPSRuntime {

class PoolObject;

class PoolContainer : public PoolContainerBase {
public:
    using StackGameObject = Serialization::Collections::StackGameObject;
    using const_iterator = StackGameObject::const_iterator;

    PoolContainer() = default;
    // Dynamic, capacity 1.
    explicit PoolContainer(PoolObject& original);
    PoolContainer(PoolObject& original, Allocator allocator, int capacity);

    int GetLength() const override { return objectsStack.Count(); }
    // The stored instances, top first.
    const_iterator begin() const { return objectsStack.begin(); }
    const_iterator end() const { return objectsStack.end(); }

    virtual void Push(engine::scene_object* instance);
    virtual engine::scene_object* Pop();
    // The top instance without taking it; false (and null) when nothing is stored.
    virtual bool TryPeek(engine::scene_object*& instance) const;
    // New allocator and capacity; surplus stored instances are destroyed, missing ones made and stored at once.
    virtual void Reallocate(Allocator allocator_, int size);

    const StackGameObject& GetObjectsStack() const { return objectsStack; }
    PoolObject* GetOriginal() const;
    // The name path ("root/child") of the object the pool was made for, kept after that object is gone.
    const std::string& GetOriginalPath() const { return originalPath; }
    // Copies are made from `value` from now on; the stored ones stay.
    void SetOriginal(PoolObject& value);
    Allocator GetAllocator() const { return allocator; }
    int GetSize() const { return capacity; }

private:
    engine::scene_object* NewCopy() const;

    StackGameObject objectsStack;
    engine::handle<PoolObject> original;
    std::string originalPath;
    Allocator allocator = Allocator::Dynamic;
    int capacity = 1;
};

} // namespace TarvikFPSRuntime
