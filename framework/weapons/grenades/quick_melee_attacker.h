#pragma once
// On a gun: a short ray attack. The keyboard key attackKey starts it while the gun is switched on: timeToAttack
// seconds after the press, Attack casts a ray from attackPoint along its forward direction, at most `range` long,
// on attackLayer (triggers left out); then no press is read for attackRate seconds and a frame. A hit plays the
// attack state, damages a CharacterHealth on the hit transform itself, plays the attack sound, leaves a decal and
// raises the hit event; every attack, hit or not, raises the attack event. Attack may also be called by a control
// or an animation event.
#include <memory>
#include <string>

#include "engine/audio/audio_clip.h"
#include "engine/core/callback_list.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/routine.h"
#include "engine/core/transform.h"
#include "engine/input/key_code.h"
#include "engine/physics/layer_mask.h"
#include "framework/core/mapping/decal_mapping.h"

namespace engine {
class animator;
class audio_source;
} // namespace engine

namespace TarvikFPSRuntime {

class QuickMeleeAttacker : public engine::component_of<QuickMeleeAttacker> {
public:
    using Callback = engine::callback_list<>::function;
    using TransformCallback = engine::callback_list<engine::transform*>::function;
    using Token = engine::callback_list<>::token;

    static constexpr float AttackStateOffset = 0.1f; // seconds into the attack state where it starts

    void on_create() override;
    virtual engine::routine AttackProcessing();
    virtual void Attack();
    virtual void SendDamage(engine::transform* other);
    void on_activate() override;
    void on_deactivate() override;
    void PlayAttackAnimation();
    void PlayAttackSound();

    engine::transform* GetAttackPoint() const { return attackPoint.get(); }
    void SetAttackPoint(engine::transform* value) { attackPoint = value; }
    float GetRange() const { return range; }
    void SetRange(float value) { range = value; }
    int GetDamage() const { return damage; }
    void SetDamage(int value) { damage = value; }
    float GetTimeToAttack() const { return timeToAttack; }
    void SetTimeToAttack(float value) { timeToAttack = value; }
    float GetAttackRate() const { return attackRate; }
    void SetAttackRate(float value) { attackRate = value; }
    engine::key_code GetAttackKey() const { return attackKey; }
    void SetAttackKey(engine::key_code value) { attackKey = value; }
    const std::shared_ptr<engine::audio_clip>& GetAttackSound() const { return attackSound; }
    void SetAttackSound(std::shared_ptr<engine::audio_clip> value) { attackSound = std::move(value); }
    const std::shared_ptr<const DecalMapping>& GetDecalMapping() const { return decalMapping; }
    void SetDecalMapping(std::shared_ptr<const DecalMapping> value) { decalMapping = std::move(value); }
    int GetAttackLayer() const { return attackLayer; }
    void SetAttackLayer(int value) { attackLayer = value; }
    const std::string& GetAttackState() const { return attackState; }
    // Also sets the hash.
    void SetAttackState(std::string value);
    engine::audio_source* GetAudioSource() const;
    void SetAudioSource(engine::audio_source* value);
    engine::animator* GetAnimator() const;
    void SetAnimator(engine::animator* value);
    int GetAttackStateHash() const { return attackStateHash; }
    void SetAttackStateHash(int value) { attackStateHash = value; }

    Token AddOnAttackCallback(Callback callback) { return OnAttackCallback.add(std::move(callback)); }
    void RemoveOnAttackCallback(Token token) { OnAttackCallback.remove(token); }
    Token AddOnAttackHittedCallback(TransformCallback callback) { return OnAttackHittedCallback.add(std::move(callback)); }
    void RemoveOnAttackHittedCallback(Token token) { OnAttackHittedCallback.remove(token); }
    Token AddOnAttackHealthHitCallback(TransformCallback callback) {
        return OnAttackHealthHitCallback.add(std::move(callback));
    }
    void RemoveOnAttackHealthHitCallback(Token token) { OnAttackHealthHitCallback.remove(token); }

    engine::handle<engine::transform> attackPoint;
    float range = 0;        // world units
    int damage = 0;
    float timeToAttack = 0; // seconds from the press to the attack
    float attackRate = 0;   // seconds after an attack before the next press is read
    engine::key_code attackKey = engine::key_code::none;
    std::shared_ptr<engine::audio_clip> attackSound;
    std::shared_ptr<const DecalMapping> decalMapping;
    int attackLayer = 0;
    std::string attackState;

protected:
    engine::handle<engine::audio_source> audioSource;
    engine::handle<engine::animator> animator;
    int attackStateHash = 0;
    engine::callback_list<> OnAttackCallback;
    engine::callback_list<engine::transform*> OnAttackHittedCallback;
    engine::callback_list<engine::transform*> OnAttackHealthHitCallback;

private:
    engine::routine_handle attackRun; // the key's routine while switched on
};

} // namespace TarvikFPSRuntime
