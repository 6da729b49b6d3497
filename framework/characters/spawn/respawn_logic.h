#pragma once
// A rule that puts its target at the item's next spawn position and rotation and switches it on. The target comes
// back itself, pooled or not: it is switched on again where it is off.
#include "engine/math/quat.h"
#include "engine/math/vec3.h"
#include "framework/characters/spawn/respawn_logic_base.h"

namespace TarvikFPSRuntime {

class RespawnLogic : public RespawnLogicBase {
public:
    void Initialize(engine::transform* target_, std::shared_ptr<SpawnSettings> spawnSettings_,
                    RespawnHandler* respawnHandler_) override;
    void Respawn() override;
    virtual void ApplyPosition(engine::vec3 position);
    virtual void ApplyRotation(engine::quat rotation);
    virtual void ActivateObject();

protected:
    RespawnLogic() = default;
    RespawnLogic(const RespawnLogic& other) : RespawnLogicBase(other) {}
    // The item's next position and its rotation (nothing without an item).
    void PlaceAtSpawn();
    // The trace's line of the target placed again.
    void Report() const;
};

} // namespace TarvikFPSRuntime
