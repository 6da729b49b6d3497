#pragma once
// The "Default" preset: four bars around a centre point, each bar ending spread / 2 pixels from the centre (the
// side bars laid on their side: their height runs across). Elements without a texture get a 1 x 1 white one at
// initialisation.
//
// It carries a rule of the game that runs it, asked through the game hooks on every pass: the bars show the
// game's target sprite while an enemy is in front of the weapon and its default sprite otherwise, the centre its
// centre-dot sprite (a sprite the game does not give, or one without a texture, keeps the texture there was); then
// nothing is drawn during a cut-scene or while a panel covers the play. The textures follow the enemy flag even
// while nothing is drawn.
#include "framework/ui/crosshair_preset.h"
#include "framework/ui/crosshair_preset_data_attribute.h"

namespace TarvikFPSRuntime::UI {

class DefaultCrosshairPreset : public CrosshairPreset {
public:
    static inline const CrosshairPresetDataAttribute Data{"Default", false};
    static constexpr float CenterSize = 2; // pixels

    void Initialize(FPController* controller) override;
    void OnElementsGUI(float spread) override;
    std::shared_ptr<CrosshairPreset> Clone() const override { return std::make_shared<DefaultCrosshairPreset>(*this); }

    CrosshairElement upElement{nullptr, CrosshairElement::BarWidth, CrosshairElement::BarLength};
    CrosshairElement downElement{nullptr, CrosshairElement::BarWidth, CrosshairElement::BarLength};
    CrosshairElement leftElement{nullptr, CrosshairElement::BarWidth, CrosshairElement::BarLength};
    CrosshairElement rightElement{nullptr, CrosshairElement::BarWidth, CrosshairElement::BarLength};
    CrosshairElement centerPoint{nullptr, CenterSize, CenterSize};

private:
    // The textures from the game's sprites.
    void TakeTextures();
};

} // namespace TarvikFPSRuntime::UI
