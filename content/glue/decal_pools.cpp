/*
 * Walks the designer's templates once at creation and asks the shared pool manager for a container
 * of `capacity` free objects for each usable one.
 */
#include "content/glue/decal_pools.h"

#include "framework/core/pooling/pool_manager.h"
#include "framework/core/pooling/pool_object.h"

namespace content {

void decal_pools::on_create() {
    TarvikFPSRuntime::PoolManager* pool = TarvikFPSRuntime::PoolManager::Instance();
    if (pool == nullptr) return; // the service logs why
    for (const auto& t : templates) {
        TarvikFPSRuntime::PoolObject* mark = t.get();
        // An empty handle is skipped, and so is a template that already has a container, so a
        // reload adds no second pool.
        if (mark == nullptr || pool->ContainsContainer(mark)) continue;
        pool->InstantiateContainer(mark, TarvikFPSRuntime::PoolManager::Allocator::Free, capacity);
    }
}

} // namespace content
