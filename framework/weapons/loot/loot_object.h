#pragma once
// A loot object that loots itself, at once or when the loot button goes down, while a looter looks at it: the
// effect (OnLoot), then its mesh goes off, its sound plays once, and after the sound (one frame without one) it is
// destroyed, or, allowing multiple loots, it is switched off and comes back reActivateDelay seconds later, lootable
// again.
//
// Once OnLoot has run the rest is no longer the loot routine's: it runs on delayed calls of game time, which go on
// while the object is switched off and which a looter that looks away (the mesh is off, so the next search pass
// lets go of it) does not cancel. Only the wait for the button is cancelled by looking away. While the rest runs,
// a new loot is refused as during the routine.
#include <memory>
#include <string>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/handle.h"
#include "engine/core/routine.h"
#include "engine/core/scene_object.h"
#include "framework/characters/owned_coroutine.h"
#include "framework/weapons/loot/loot_object_base.h"

namespace TarvikFPSRuntime {

class LootObject : public engine::component_of<LootObject, LootObjectBase> {
public:
    enum class LootMode : int { Auto = 0, Button = 1 };

    static constexpr const char* DefaultLootButton = "Loot Weapon";
    static constexpr const char* DefaultLootMessage = "HOLD [F] TO LOOT";
    static constexpr const char* DefaultAlternativeLootMessage = "FULL";

    void Loot(engine::transform* target) override;
    bool IsEnabled() override;
    std::string GetLootMessage() override;

    void on_create() override;
    // The effect of looting on the looter.
    virtual void OnLoot(engine::transform* target) = 0;

    const engine::call_table* calls() const override;

    // Seen by a looter; the loot routine runs or its rest is pending.
    bool IsBecomeVisible() const { return isBecomeVisible; }
    bool IsLooting() const { return lootProcessing.IsProcessing() || afterLootPending; }

    engine::scene_object* GetObjectMesh() const { return objectMesh.get(); }
    void SetObjectMesh(engine::scene_object* value) { objectMesh = value; }
    LootMode GetLootMode() const { return lootMode; }
    void SetLootMode(LootMode value) { lootMode = value; }
    const std::string& GetLootButton() const { return lootButton; }
    void SetLootButton(std::string value) { lootButton = std::move(value); }
    bool AllowMultipleLoot() const { return allowMultipleLoot; }
    void AllowMultipleLoot(bool value) { allowMultipleLoot = value; }
    int GetMultipleLootCount() const { return multipleLootCount; }
    void SetMultipleLootCount(int value) { multipleLootCount = value; }
    float GetReActivateDelay() const { return reActivateDelay; }
    void SetReActivateDelay(float value) { reActivateDelay = value; }
    const std::string& GetDefaultLootMessage() const { return defaultLootMessage; }
    void SetDefaultLootMessage(std::string value) { defaultLootMessage = std::move(value); }
    const std::string& GetAlternativeLootMessage() const { return alternativeLootMessage; }
    void SetAlternativeLootMessage(std::string value) { alternativeLootMessage = std::move(value); }
    const std::shared_ptr<engine::audio_clip>& GetLootSound() const { return lootSound; }
    void SetLootSound(std::shared_ptr<engine::audio_clip> value) { lootSound = std::move(value); }
    engine::audio_source* GetAudioSource() const { return audioSource.get(); }
    void SetAudioSource(engine::audio_source* value) { audioSource = value; }

    // Designer data.
    engine::handle<engine::scene_object> objectMesh;
    LootMode lootMode = LootMode::Auto;
    std::string lootButton = DefaultLootButton;
    bool allowMultipleLoot = false;
    int multipleLootCount = 2; // kept for the designer; loots are not counted
    float reActivateDelay = 3; // seconds of game time
    std::string defaultLootMessage = DefaultLootMessage;
    std::string alternativeLootMessage = DefaultAlternativeLootMessage;
    std::shared_ptr<engine::audio_clip> lootSound;

protected:
    // The loot routine: the button (in Button mode), then the effect; its rest goes to the delayed calls.
    virtual engine::routine LootProcessing(engine::handle<engine::transform> target);

private:
    // After the sound: destroyed, or away until ReActivate.
    void EndLoot();
    // Back with its mesh, lootable again.
    void ReActivate();

    engine::handle<engine::audio_source> audioSource;
    OwnedCoroutine<engine::handle<engine::transform>> lootProcessing;
    bool isBecomeVisible = false;
    bool afterLootPending = false;
};

} // namespace TarvikFPSRuntime
