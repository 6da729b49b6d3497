#pragma once
// The "Shotgun" preset: one square centred on the screen whose sides grow with the spread. Its element gets no
// texture by itself: the scene gives it one.
#include "framework/ui/crosshair_preset.h"
#include "framework/ui/crosshair_preset_data_attribute.h"

namespace TarvikFPSRuntime::UI {

class ShotgunCrosshairPreset : public CrosshairPreset {
public:
    static inline const CrosshairPresetDataAttribute Data{"Shotgun", false};

    void OnElementsGUI(float spread) override;
    std::shared_ptr<CrosshairPreset> Clone() const override { return std::make_shared<ShotgunCrosshairPreset>(*this); }

    CrosshairElement element;
};

} // namespace TarvikFPSRuntime::UI
