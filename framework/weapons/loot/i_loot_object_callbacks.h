/*
 * Tells a loot object when a looter starts or stops looking at it and when its loot is done.
 */
#pragma once

namespace engine {
class transform;
}

namespace TarvikFPSRuntime {

class ILootObjectCallbacks {
public:
    virtual ~ILootObjectCallbacks() = default;
    virtual void OnBecomeVisible(engine::transform* target) = 0;
    virtual void OnBecomeInVisible() = 0;
    virtual void AfterLoot() = 0;
};

} // namespace TarvikFPSRuntime
