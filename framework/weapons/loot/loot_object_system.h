#pragma once
// The looter's search, on the player: every searchRate seconds a ray from the search point along its forward
// direction, up to searchDistance, against cullingLayer and ignoring triggers. An enabled loot object on the hit
// transform is engaged (Loot with the player's transform; the one engaged before is released), anything else
// releases the one engaged. The find event is raised when loot comes into sight after none was, the lost event when
// sight of loot is lost; going straight from one loot object to another raises neither, so the HUD's message box
// keeps the first one's message. The HUD's message box (hudManager's, when given) follows the two events: the found
// loot object's message on a find, hidden on a loss. The search runs while the component is switched on.
#include "engine/core/callback_list.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/routine.h"
#include "engine/physics/layer_mask.h"
#include "framework/characters/owned_coroutine.h"
#include "framework/ui/hud_manager.h"
#include "framework/weapons/loot/loot_object_base.h"

namespace TarvikFPSRuntime {

class LootObjectSystem : public engine::component_of<LootObjectSystem> {
public:
    using FindCallback = engine::callback_list<LootObjectBase*>;
    using LostCallback = engine::callback_list<>;

    void on_create() override;
    void on_activate() override;
    void on_deactivate() override;

    FindCallback::token AddOnLootObjectFindCallback(FindCallback::function f) {
        return OnLootObjectFindCallback.add(std::move(f));
    }
    void RemoveOnLootObjectFindCallback(FindCallback::token t) { OnLootObjectFindCallback.remove(t); }
    LostCallback::token AddOnLootObjectLostCallback(LostCallback::function f) {
        return OnLootObjectLostCallback.add(std::move(f));
    }
    void RemoveOnLootObjectLostCallback(LostCallback::token t) { OnLootObjectLostCallback.remove(t); }

    engine::transform* GetSearchPoint() const { return searchPoint.get(); }
    UI::HUDManager* GetHUDManager() const { return hudManager.get(); }
    void SetHUDManager(UI::HUDManager* value) { hudManager = value; }
    void SetSearchPoint(engine::transform* value) { searchPoint = value; }
    float GetSearchDistance() const { return searchDistance; }
    void SetSearchDistance(float value) { searchDistance = value; }
    int GetCullingLayer() const { return cullingLayer; }
    void SetCullingLayer(int value) { cullingLayer = value; }
    float GetSearchRate() const { return searchRate; }
    void SetSearchRate(float value) { searchRate = value; }
    // The loot object in sight, or null.
    LootObjectBase* GetLootObjectInSight() const { return inSight.get(); }

    // Designer data.
    engine::handle<engine::transform> searchPoint; // none: the component's own transform
    engine::handle<UI::HUDManager> hudManager;
    float searchDistance = 0; // metres
    int cullingLayer = engine::all_layers;
    float searchRate = 0; // seconds between searches; 0: every frame

    // One search pass: engages, releases and raises as the ray says (the search routine's step).
    void Search();

protected:
    virtual engine::routine SearchLootObject();

private:
    OwnedCoroutine<> lootObjectSearch;
    engine::handle<LootObjectBase> inSight;
    bool found = false;
    FindCallback OnLootObjectFindCallback;
    LostCallback OnLootObjectLostCallback;
};

} // namespace TarvikFPSRuntime
