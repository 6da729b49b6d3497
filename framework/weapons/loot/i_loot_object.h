#pragma once

namespace engine {
class transform;
}

namespace TarvikFPSRuntime {

class ILootObject {
public:
    virtual ~ILootObject() = default;
    // target: the looter's transform, or null when the looter no longer looks at it.
    virtual void Loot(engine::transform* target) = 0;
};

} // namespace TarvikFPSRuntime
