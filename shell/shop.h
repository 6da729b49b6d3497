#pragma once
// Opens two store pages, each only while the device has network access: the page listing the maker's apps and
// this app's own page (built from the app's identifier).
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/handle.h"

class shop : public engine::component_of<shop> {
public:
    static engine::handle<shop> Instance;

    static constexpr std::string_view maker_page = "https://play.google.com/store/apps/developer?id=Dunmoor+Games";
    static constexpr std::string_view app_page_prefix = "https://play.google.com/store/apps/details?id=";

    void on_create() override;

    void moregames();
    void rateus();

    const engine::call_table* calls() const override;
};
