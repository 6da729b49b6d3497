#pragma once
// An item with a display name, a description, a sprite for the HUD and the drop object it becomes when thrown into
// the world; base of the weapon and ammunition items. A new item's drop object is the empty one (no template).
#include <memory>
#include <string>

#include "framework/core/values/base_item.h"
#include "framework/core/values/drop_object.h"
#include "framework/core/values/i_scene_item.h"

namespace engine {
class sprite;
}

namespace TarvikFPSRuntime {

class SceneItem : public BaseItem, public ISceneItem {
public:
    const std::string& GetDisplayName() const override { return displayName; }
    const std::string& GetDescription() const override { return description; }
    void SetDisplayName(std::string value) { displayName = std::move(value); }
    void SetDescription(std::string value) { description = std::move(value); }
    const std::shared_ptr<const engine::sprite>& GetSprite() const { return sprite; }
    void SetSprite(std::shared_ptr<const engine::sprite> value) { sprite = std::move(value); }
    const DropObject& GetDropObject() const { return dropObject; }
    void SetDropObject(DropObject value) { dropObject = std::move(value); }

protected:
    SceneItem() = default;
    SceneItem(const SceneItem&) = default;
    SceneItem& operator=(const SceneItem&) = default;

private:
    std::string displayName = "Item";
    std::string description = "Description of item.";
    std::shared_ptr<const engine::sprite> sprite;
    DropObject dropObject;
};

} // namespace TarvikFPSRuntime
