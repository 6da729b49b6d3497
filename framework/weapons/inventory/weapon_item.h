#pragma once
// A weapon item asset: the inventory group it belongs to besides the scene item's name, sprite and drop object.
#include <string>

#include "framework/core/values/scene_item.h"

namespace TarvikFPSRuntime {

class WeaponItem : public SceneItem {
public:
    WeaponItem() = default;
    const std::string& GetGroup() const { return group; }
    void SetGroup(std::string value) { group = std::move(value); }

protected:
    std::string group;
};

} // namespace TarvikFPSRuntime
