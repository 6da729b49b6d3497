#pragma once
// "Character/On Death": a dead character comes back after the countdown at the item's next spawn position with
// respawnHealth (raising its wake-up), and is given respawnHealth again once the activation delay is over. A target
// without a CharacterHealth never asks to come back.
#include "engine/core/handle.h"
#include "framework/characters/health/character_health.h"
#include "framework/characters/spawn/delayed_respawn_logic.h"
#include "framework/characters/spawn/respawn_logic_menu_attribute.h"

namespace TarvikFPSRuntime {

class OnDeathRespawnLogic : public RespawnLogicOf<OnDeathRespawnLogic, DelayedRespawnLogic> {
public:
    static inline const RespawnLogicMenuAttribute Menu{"Character/On Death"};

    OnDeathRespawnLogic() = default;
    OnDeathRespawnLogic(const OnDeathRespawnLogic& other) : RespawnLogicOf(other), respawnHealth(other.respawnHealth) {}

    const std::string& GetMenuPath() const override { return Menu.GetPath(); }
    void Initialize(engine::transform* target_, std::shared_ptr<SpawnSettings> spawnSettings_,
                    RespawnHandler* respawnHandler_) override;
    bool Execute() override;
    void ActivateObject() override;

    int GetRespawnHealth() const { return respawnHealth; }
    void SetRespawnHealth(int value) { respawnHealth = value; }
    CharacterHealth* GetCharacterHealth() const { return characterHealth.get(); }

    // Designer data.
    int respawnHealth = 100;

protected:
    engine::handle<CharacterHealth> characterHealth;
};

} // namespace TarvikFPSRuntime
