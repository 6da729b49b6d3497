/*
 * Stores and hands out copies of a template object. Push and Pop work on one stack of handles, and
 * NewCopy supplies what the stack cannot. Capacity limits how many instances are stored, not how
 * many are in use, so it is checked on the way in.
 */
#include "framework/core/pooling/pool_container.h"

#include "engine/app/log.h"
#include "engine/core/world.h"
#include "framework/core/pooling/pool_object.h"
#include "framework/core/utility/tarvik_extension.h"

namespace TarvikFPSRuntime {

PoolContainer::PoolContainer(PoolObject& original_)
    : original(original_), originalPath(TarvikExtension::GetPath(original_.transform())) {}

PoolContainer::PoolContainer(PoolObject& original_, Allocator allocator_, int capacity_)
    : original(original_), originalPath(TarvikExtension::GetPath(original_.transform())), allocator(allocator_),
      capacity(capacity_) {}

PoolObject* PoolContainer::GetOriginal() const { return original.get(); }

// The path changes together with the handle, because it is what identifies the pool once the
// object is gone.
void PoolContainer::SetOriginal(PoolObject& value) {
    original = engine::handle<PoolObject>(value);
    originalPath = TarvikExtension::GetPath(value.transform());
}

engine::scene_object* PoolContainer::NewCopy() const {
    const PoolObject* source = original.get();
    if (source == nullptr) {
        engine::log::error("pool: the object this pool copies is gone; nothing made");
        return nullptr;
    }
    return &engine::the_world().instantiate(source->object());
}

void PoolContainer::Push(engine::scene_object* instance) {
    if (instance == nullptr) return;
    // With capacity 2 and two stored, a third instance is destroyed; capacity 0 stores none.
    if (objectsStack.Count() >= capacity) {
        engine::the_world().destroy(*instance);
        return;
    }
    instance->set_active(false);
    objectsStack.Push(engine::handle<engine::scene_object>(instance));
}

engine::scene_object* PoolContainer::Pop() {
    if (objectsStack.Count() > 0) {
        engine::scene_object* instance = objectsStack.Pop().get();
        if (instance == nullptr) instance = NewCopy();
        if (instance != nullptr) instance->set_active(true);
        return instance;
    }
    switch (allocator) {
    case Allocator::Dynamic:
        return NewCopy();
    case Allocator::Fixed:
        return nullptr;
    case Allocator::Free: {
        engine::scene_object* copy = NewCopy();
        // The raised capacity leaves room for this copy when it comes back: from 1 to 2 on the
        // first Pop of an empty pool.
        if (copy != nullptr) ++capacity;
        return copy;
    }
    }
    return nullptr;
}

bool PoolContainer::TryPeek(engine::scene_object*& instance) const {
    if (objectsStack.Count() == 0) {
        instance = nullptr;
        return false;
    }
    instance = objectsStack.Peek().get();
    return true;
}

void PoolContainer::Reallocate(Allocator allocator_, int size) {
    allocator = allocator_;
    // Set before the loops: Push below checks it, and under a smaller old capacity would destroy
    // the new copies.
    capacity = size;
    const int stored = objectsStack.Count();
    if (size < stored) {
        // A negative size counts as 0: with five stored, size 2 destroys three and size -1 all
        // five.
        const int surplus = stored - (size > 0 ? size : 0);
        for (int i = 0; i < surplus; ++i)
            if (engine::scene_object* instance = objectsStack.Pop().get()) engine::the_world().destroy(*instance);
    } else {
        for (int i = stored; i < size; ++i) {
            engine::scene_object* copy = NewCopy();
            // Without a template each further try would fail and log again, so filling ends here,
            // the new capacity kept.
            if (copy == nullptr) return;
            Push(copy);
        }
    }
}

} // namespace TarvikFPSRuntime
