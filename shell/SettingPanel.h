#pragma once
// The first-person menu's settings: sound volume (listener and "PP_Sound"), look sensitivity ("PP_Sensitiivty")
// and graphics quality ("PP_CurrentGraphics"). The sliders are filled 0.1 s after the panel shows (without
// raising their change events). A quality level outside the marks (and the engine's levels) is clamped first.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace engine {
class ui_slider;
}

class SettingPanel : public engine::component_of<SettingPanel> {
public:
    static constexpr float fill_delay = 0.1f; // seconds of game time

    engine::handle<engine::ui_slider> SoundSlider;
    engine::handle<engine::ui_slider> SensSlider;
    std::vector<engine::handle<engine::scene_object>> GraphicsSelected; // one mark per quality level
    int CurrentValue = 0;

    void on_activate() override;

    void CheckAllFun();
    void SetQuality(int level);
    void SetSound(float value);
    void SetSens(float value);

    const engine::call_table* calls() const override;
};
