#pragma once
// The first-person menu's settings: sound volume (listener and "PP_Sound"), look sensitivity ("PP_Sensitiivty")
// and graphics quality ("PP_CurrentGraphics"). The sliders are filled 0.1 s after the panel shows (without
// raising their change events). A quality level outside the marks (and the engine's levels) is clamped first; so
// is a stored look sensitivity outside the sensitivity slider's range, wherever it is read.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace engine {
class ui_slider;
}

class SettingPanel : public engine::component_of<SettingPanel> {
public:
    static constexpr float fill_delay = 0.1f; // seconds of game time
    // The sensitivity slider's range.
    static constexpr float min_sensitivity = 10;
    static constexpr float max_sensitivity = 150;

    // "PP_Sensitiivty" within the slider's range: a value outside it goes to the nearer end, one that is not a
    // number to the default; either is logged and stored fitted, so the log line comes once.
    static float stored_sensitivity();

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
