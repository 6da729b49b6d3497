#pragma once
// A respawn rule: Execute says when its target is to come back, Respawn brings it back. A rule serves one target;
// Clone gives another rule with the same settings for another target.
#include <memory>
#include <string>

#include "engine/core/handle.h"
#include "engine/core/transform.h"
#include "framework/characters/spawn/i_respawn_logic.h"
#include "framework/core/pooling/pool_object.h"

namespace TarvikFPSRuntime {

class RespawnHandler;
class SpawnSettings;

class RespawnLogicBase : public IRespawnLogic {
public:
    virtual void Initialize(engine::transform* target_, std::shared_ptr<SpawnSettings> spawnSettings_,
                            RespawnHandler* respawnHandler_);
    void Respawn() override = 0;
    virtual bool Execute() = 0;
    // The same settings, none of the run-time state.
    virtual std::shared_ptr<RespawnLogicBase> Clone() const = 0;
    // The rule's entry in the editor's menu of rules ("" for a rule without one).
    virtual const std::string& GetMenuPath() const;

    engine::transform* GetTarget() const { return target.get(); }
    RespawnHandler* GetRespawnHandler() const;
    const std::shared_ptr<SpawnSettings>& GetSpawnSettings() const { return spawnSettings; }
    PoolObject* GetPoolObject() const { return poolObject.get(); }

protected:
    RespawnLogicBase() = default;
    RespawnLogicBase(const RespawnLogicBase&) {}

    engine::handle<engine::transform> target;
    engine::handle<RespawnHandler> respawnHandler;
    std::shared_ptr<SpawnSettings> spawnSettings;
    engine::handle<PoolObject> poolObject;
};

// Clone for a concrete rule: a copy of its settings.
template <class Derived, class Base>
class RespawnLogicOf : public Base {
public:
    std::shared_ptr<RespawnLogicBase> Clone() const override {
        return std::make_shared<Derived>(static_cast<const Derived&>(*this));
    }
};

} // namespace TarvikFPSRuntime
