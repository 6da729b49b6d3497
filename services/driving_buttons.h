#pragma once
// The vehicle package's on-screen driving buttons. Each time they are switched on they take their layout from
// the stored controls choice "PP_CurrentControls" (int, default 0). Headless, the layout is only recorded.
#include <cstdint>

#include "engine/core/component.h"
#include "engine/store/key_value_store.h"

namespace services {

class driving_buttons : public engine::component_of<driving_buttons> {
public:
    static constexpr const char* controls_key = "PP_CurrentControls";

    // The store must outlive the buttons (the app's one store does).
    explicit driving_buttons(const engine::key_value_store& store) : store_(&store) {}

    // The layout shown: the stored choice read at the last switch-on (0 before the first).
    std::int32_t layout() const { return layout_; }

    void on_activate() override;

private:
    const engine::key_value_store* store_;
    std::int32_t layout_ = 0;
};

} // namespace services
