/*
 * Stores what a rule works on. The copy constructor carries none of it over, so a clone has to go
 * through Initialize before it has a target, handler or spawn item.
 */
#include "framework/characters/spawn/respawn_logic_base.h"

#include "engine/core/scene_object.h"
#include "framework/characters/spawn/respawn_handler.h"

namespace TarvikFPSRuntime {

void RespawnLogicBase::Initialize(engine::transform* target_, std::shared_ptr<SpawnSettings> spawnSettings_,
                                  RespawnHandler* respawnHandler_) {
    target = target_;
    respawnHandler = respawnHandler_;
    spawnSettings = std::move(spawnSettings_);
    poolObject = target_ != nullptr ? target_->object().get_component<PoolObject>() : nullptr;
}

RespawnHandler* RespawnLogicBase::GetRespawnHandler() const { return respawnHandler.get(); }

const std::string& RespawnLogicBase::GetMenuPath() const {
    // Static because the method returns a reference, which must outlive the call.
    static const std::string none;
    return none;
}

} // namespace TarvikFPSRuntime
