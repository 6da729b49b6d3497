#pragma once
// The decal templates of a surface (the decal code picks one at random).
#include <vector>

#include "engine/core/handle.h"
#include "framework/core/collections/storage.h"

namespace TarvikFPSRuntime {
class PoolObject;
}

namespace TarvikFPSRuntime::Serialization::Collections {

class PoolObjectStorage final : public Storage<std::vector<engine::handle<PoolObject>>> {
public:
    using Storage::Storage;
};

} // namespace TarvikFPSRuntime::Serialization::Collections
