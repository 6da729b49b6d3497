#pragma once
// An item with a display name, a description, a sprite for the HUD and the drop object it becomes when thrown into
// the world; base of the weapon and ammunition items.
//
// The drop object is held as an immutable shared value: an item's copy carries the same value, and a set replaces it
// whole. Null stands for the empty drop object (no template), the one a new item has.
#include <memory>
#include <string>

#include "framework/core/values/base_item.h"
#include "framework/core/values/i_scene_item.h"

namespace engine {
class sprite;
}

namespace TarvikFPSRuntime {

// How an item becomes a thrown object (template, force, sound, distance, rotation); defined with dropping and
// looting, which also reads it. Only named here.
class DropObject;

class SceneItem : public BaseItem, public ISceneItem {
public:
    const std::string& GetDisplayName() const override { return displayName; }
    const std::string& GetDescription() const override { return description; }
    void SetDisplayName(std::string value) { displayName = std::move(value); }
    void SetDescription(std::string value) { description = std::move(value); }
    const std::shared_ptr<const engine::sprite>& GetSprite() const { return sprite; }
    void SetSprite(std::shared_ptr<const engine::sprite> value) { sprite = std::move(value); }
    const std::shared_ptr<const DropObject>& GetDropObject() const { return dropObject; }
    void SetDropObject(std::shared_ptr<const DropObject> value) { dropObject = std::move(value); }

protected:
    SceneItem() = default;
    SceneItem(const SceneItem&) = default;
    SceneItem& operator=(const SceneItem&) = default;

private:
    std::string displayName = "Item";
    std::string description = "Description of item.";
    std::shared_ptr<const engine::sprite> sprite;
    std::shared_ptr<const DropObject> dropObject;
};

} // namespace TarvikFPSRuntime
