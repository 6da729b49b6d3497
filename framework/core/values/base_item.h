#pragma once
// An item asset with an identifier made when the asset is made (28 lower-case hex digits), kept for its life.
// Assets are shared by reference (std::shared_ptr).
#include <string>

#include "framework/core/values/i_base_item.h"

namespace TarvikFPSRuntime {

class BaseItem : public IBaseItem {
public:
    const std::string& GetID() const override { return id; }
    void SetID(std::string value) { id = std::move(value); }

protected:
    BaseItem();
    BaseItem(const BaseItem&) = default;
    BaseItem& operator=(const BaseItem&) = default;

private:
    std::string id;
};

} // namespace TarvikFPSRuntime
