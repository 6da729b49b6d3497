#pragma once
// Fights the first target in view from a distance. Each frame with a target: the shooting routine starts unless
// it runs, the character turns toward the target, and the tactic sets where it goes (InPlace: it stops; Spin:
// `distance` to its own right of the target, so it circles as it turns; GetAround...: `distance` from the target
// along the world's axes). The routine fires a shot every fireRate seconds while there is a target and a bullet,
// ends when the target is gone with bullets left, and reloads for reloadTime seconds when the magazine is empty
// (target or not). A shot: a ray from firePoint toward the target raised by targetOffset, with the accuracy's
// spread, fireRange long, with the bullet item's decals, damage and push (none without a bullet item), one
// bullet used hit or miss, the fire state, effects and sound, OnFireCallback. Stopping the behaviour stops the
// routine: a reload under way is dropped and the magazine keeps its count.
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/callback_list.h"
#include "engine/core/handle.h"
#include "engine/core/routine.h"
#include "engine/render/particle_system.h"
#include "framework/characters/ai/behaviours/combat_behaviour.h"
#include "framework/characters/ai/behaviours/combat_steps.h"
#include "framework/characters/ai/core/options_attributes.h"
#include "framework/core/coroutines/coroutine_object.h"
#include "framework/core/values/animator_value.h"
#include "framework/weapons/shooting/bullet_item.h"

namespace TarvikFPSRuntime::AI {

class AIRangedCombatBehaviour : public AIBehaviourOf<AIRangedCombatBehaviour, CombatBehaviour> {
public:
    enum class Tactic : std::int32_t {
        InPlace = 0,
        Spin = 1,
        GetAroundFront = 2,
        GetAroundBack = 3,
        GetAroundLeft = 4,
        GetAroundRight = 5
    };
    static constexpr int TacticCount = 6;
    using Callback = engine::callback_list<>;
    using Effects = std::vector<engine::handle<engine::particle_system>>;
    static constexpr AIBehaviourOptionsAttribute Options{"Attack/Ranged Combat"};

    AIRangedCombatBehaviour() = default;
    // Designer data and the magazine; the routine object is made again at initialisation.
    AIRangedCombatBehaviour(const AIRangedCombatBehaviour& other);

    void Initialize(AICore& core_) override;
    void Update() override;
    void Stop() override;
    virtual engine::routine ShootingProcessing();
    virtual void MakeShoot();
    virtual void MakeReload() { bulletCount = storedBulletCount; }
    virtual void PlayFireAnimation() { CombatSteps::PlayState(animator.get(), fireState); }
    virtual void PlayReloadAnimation() { CombatSteps::PlayState(animator.get(), reloadState); }

    // Where the tactic sends the character for a target at `at`; nothing for InPlace.
    std::optional<engine::vec3> TacticDestination(engine::vec3 at) const;
    bool IsShooting() const { return fireCoroutine && fireCoroutine->IsProcessing(); }

    const std::shared_ptr<BulletItem>& GetBulletItem() const { return bulletItem; }
    void SetBulletItem(std::shared_ptr<BulletItem> value) { bulletItem = std::move(value); }
    engine::transform* GetFirePoint() const { return firePoint.get(); }
    void SetFirePoint(engine::transform* value) { firePoint = value; }
    float GetFireRate() const { return fireRate; }
    void SetFireRate(float value) { fireRate = value; }
    float GetFireRange() const { return fireRange; }
    void SetFireRange(float value) { fireRange = value; }
    float GetTargetOffset() const { return targetOffset; }
    void SetTargetOffset(float value) { targetOffset = value; }
    const std::shared_ptr<engine::audio_clip>& GetFireSound() const { return fireSound; }
    void SetFireSound(std::shared_ptr<engine::audio_clip> value) { fireSound = std::move(value); }
    const AnimatorValue& GetFireState() const { return fireState; }
    void SetFireState(AnimatorValue value) { fireState = std::move(value); }
    const Effects& GetFireEffects() const { return fireEffects; }
    void SetFireEffects(Effects value) { fireEffects = std::move(value); }
    int GetBulletCount() const { return bulletCount; }
    void SetBulletCount(int value) { bulletCount = value; }
    float GetReloadTime() const { return reloadTime; }
    void SetReloadTime(float value) { reloadTime = value; }
    const std::shared_ptr<engine::audio_clip>& GetReloadSound() const { return reloadSound; }
    void SetReloadSound(std::shared_ptr<engine::audio_clip> value) { reloadSound = std::move(value); }
    const AnimatorValue& GetReloadState() const { return reloadState; }
    void SetReloadState(AnimatorValue value) { reloadState = std::move(value); }
    Tactic GetTactic() const { return tactic; }
    void SetTactic(Tactic value) { tactic = value; }
    bool RandomTactic() const { return randomTactic; }
    void RandomTactic(bool value) { randomTactic = value; }
    float GetDistance() const { return distance; }
    void SetDistance(float value) { distance = value; }
    int GetStoredBulletCount() const { return storedBulletCount; }
    void SetStoredBulletCount(int value) { storedBulletCount = value; }

    Callback::token AddOnFireCallback(Callback::function f) { return OnFireCallback.add(std::move(f)); }
    void RemoveOnFireCallback(Callback::token t) { OnFireCallback.remove(t); }
    Callback::token AddBeforeReloadCallback(Callback::function f) { return BeforeReloadCallback.add(std::move(f)); }
    void RemoveBeforeReloadCallback(Callback::token t) { BeforeReloadCallback.remove(t); }
    Callback::token AddAfterReloadCallback(Callback::function f) { return AfterReloadCallback.add(std::move(f)); }
    void RemoveAfterReloadCallback(Callback::token t) { AfterReloadCallback.remove(t); }

    // Designer data.
    std::shared_ptr<BulletItem> bulletItem;
    engine::handle<engine::transform> firePoint; // origin and push direction of a shot
    float fireRate = 0.9f;                       // seconds between shots
    float fireRange = 500;                       // metres
    float targetOffset = 0.75f;                  // metres above the target's position aimed at
    std::shared_ptr<engine::audio_clip> fireSound;
    AnimatorValue fireState{"Fire"};
    Effects fireEffects;
    int bulletCount = 30;    // left in the magazine
    float reloadTime = 1.5f; // seconds
    std::shared_ptr<engine::audio_clip> reloadSound;
    AnimatorValue reloadState{"Reload"};
    Tactic tactic = Tactic::Spin;
    bool randomTactic = true;
    float distance = 12.5f; // metres of the tactic's destination from the target

private:
    int storedBulletCount = 0; // magazine size
    std::optional<CoroutineObject<>> fireCoroutine;
    Callback OnFireCallback;
    Callback BeforeReloadCallback;
    Callback AfterReloadCallback;
};

} // namespace TarvikFPSRuntime::AI
