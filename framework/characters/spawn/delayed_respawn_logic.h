#pragma once
// A rule that comes back in two counted phases, one step a frame: delayBeforeSpawn seconds, then the target is
// placed and switched on (OnSpawn), then delayBeforeActivate seconds, then it is switched on once more
// (OnActivate). The four OnBefore hooks see each phase's start and the seconds left in each of its frames. Respawn
// starts the countdown unforced: while one runs, a further Respawn does nothing. The countdown runs on the handler.
#include "framework/characters/owned_coroutine.h"
#include "framework/characters/spawn/respawn_logic.h"

namespace TarvikFPSRuntime {

class DelayedRespawnLogic : public RespawnLogic {
public:
    void Initialize(engine::transform* target_, std::shared_ptr<SpawnSettings> spawnSettings_,
                    RespawnHandler* respawnHandler_) override;
    void Respawn() override;
    virtual void OnSpawn();
    virtual void OnActivate();
    virtual void OnBeforeSpawn() {}
    virtual void OnBeforeSpawnDelay(float /*remainingTime*/) {}
    virtual void OnBeforeActivate() {}
    virtual void OnBeforeActivateDelay(float /*remainingTime*/) {}

    bool IsCounting() const { return delayCoroutine.IsProcessing(); }
    float GetDelayBeforeSpawn() const { return delayBeforeSpawn; }
    void SetDelayBeforeSpawn(float value) { delayBeforeSpawn = value; }
    float GetDelayBeforeActivate() const { return delayBeforeActivate; }
    void SetDelayBeforeActivate(float value) { delayBeforeActivate = value; }

    // Designer data, game seconds.
    float delayBeforeSpawn = 0;
    float delayBeforeActivate = 0;

protected:
    DelayedRespawnLogic() = default;
    DelayedRespawnLogic(const DelayedRespawnLogic& other)
        : RespawnLogic(other), delayBeforeSpawn(other.delayBeforeSpawn),
          delayBeforeActivate(other.delayBeforeActivate) {}

private:
    static engine::routine Countdown(DelayedRespawnLogic* rule);
    // One phase: eachFrame with the seconds left, a frame at a time, until none are left.
    static engine::routine Phase(DelayedRespawnLogic* rule, float seconds,
                                 void (DelayedRespawnLogic::*eachFrame)(float));

    OwnedCoroutine<> delayCoroutine;
};

} // namespace TarvikFPSRuntime
