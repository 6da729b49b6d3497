#pragma once
// A hitscan weapon's crosshair, drawn in every screen-drawing pass: the base preset at a spread that follows the
// player's movement state and widens on shots, then the hit preset and the kill preset, each drawn while its own
// spread (set by the hit or kill effect) is at least its hide value, shrinking toward 0 as it draws.
//
// Base spread, each pass: the first row of crosshairStates whose state equals the controller's whole state gives
// the target, approached by spreadUpdateFunction at the row's speed times the frame time (MoveTowerds by at most
// that many pixels, Lerp and SmoothStep by that factor; Static not at all). No row matches, no rows or no
// controller: the spread stays. A shot (ApplyFireSpread) approaches fireSpread the same way, except that
// SmoothStep takes fireSpread.speed itself as the factor. The hit and kill spreads smooth-step toward 0 by their
// speed times the frame time. Spreads change once per pass, so their pace follows the passes.
//
// The controller is the walking player's FPCController on the weapon's root, taken at creation, when the presets
// are initialised with it. A copy of the crosshair has copies of the presets.
#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "framework/ui/crosshair_preset.h"
#include "framework/ui/crosshair_spread.h"
#include "framework/ui/crosshair_state.h"

namespace TarvikFPSRuntime {
class FPController;
}

namespace TarvikFPSRuntime::UI {

class Crosshair : public engine::component_of<Crosshair> {
public:
    enum class SpreadUpdateFunction : int { Static = 0, SmoothStep = 1, Lerp = 2, MoveTowerds = 3 };
    using Preset = std::shared_ptr<CrosshairPreset>;

    Crosshair() = default;
    Crosshair(const Crosshair& other);

    void on_create() override;
    void on_draw() override;
    virtual void OnBasePresetGUI();
    virtual void OnHitPresetGUI();
    virtual void OnKillPresetGUI();

    void ApplyFireSpread();
    void ShowHitEffect() { storedHitSpread = hitSpread.value; }
    // Ends a hit mark (its spread -1) and starts the kill mark.
    void ShowKillEffect() {
        storedHitSpread = -1;
        storedKillSpread = killSpread.value;
    }

    const Preset& GetCrosshairPreset() const { return crosshairPreset; }
    void SetCrosshairPreset(Preset value) { crosshairPreset = std::move(value); }
    const std::vector<CrosshairState>& GetCrosshairStates() const { return crosshairStates; }
    void SetCrosshairStates(std::vector<CrosshairState> value) { crosshairStates = std::move(value); }
    CrosshairState GetCrosshairState(int index) const { return crosshairStates.at(static_cast<std::size_t>(index)); }
    void SetCrosshairState(int index, CrosshairState state) {
        crosshairStates.at(static_cast<std::size_t>(index)) = state;
    }
    int GetCrosshairStatesLength() const { return static_cast<int>(crosshairStates.size()); }
    const CrosshairSpread& GetFireSpread() const { return fireSpread; }
    void SetFireSpread(CrosshairSpread value) { fireSpread = value; }
    const Preset& GetHitPreset() const { return hitPreset; }
    void SetHitPreset(Preset value) { hitPreset = std::move(value); }
    const CrosshairSpread& GetHitSpread() const { return hitSpread; }
    void SetHitSpread(CrosshairSpread value) { hitSpread = value; }
    float GetHitHideValue() const { return hitHideValue; }
    void SetHitHideValue(float value) { hitHideValue = value; }
    const Preset& GetKillPreset() const { return killPreset; }
    void SetKillPreset(Preset value) { killPreset = std::move(value); }
    const CrosshairSpread& GetKillSpread() const { return killSpread; }
    void SetKillSpread(CrosshairSpread value) { killSpread = value; }
    float GetKillHideValue() const { return killHideValue; }
    void SetKillHideValue(float value) { killHideValue = value; }
    SpreadUpdateFunction GetSpreadUpdateFunction() const { return spreadUpdateFunction; }
    void SetSpreadUpdateFunction(SpreadUpdateFunction value) { spreadUpdateFunction = value; }
    FPController* GetController() const;
    void SetController(FPController* value);
    float GetSpread() const { return spread; }
    void SetSpread(float value) { spread = value; }
    bool Visible() const { return visible; }
    void Visible(bool value) { visible = value; }
    float GetStoredHitSpread() const { return storedHitSpread; }
    float GetStoredKillSpread() const { return storedKillSpread; }

    Preset crosshairPreset;
    std::vector<CrosshairState> crosshairStates; // empty: no rows
    CrosshairSpread fireSpread;
    Preset hitPreset;
    CrosshairSpread hitSpread;
    float hitHideValue = 0;
    Preset killPreset;
    CrosshairSpread killSpread;
    float killHideValue = 0;
    SpreadUpdateFunction spreadUpdateFunction = SpreadUpdateFunction::SmoothStep;
    float spread = 0; // pixels
    bool visible = true;

protected:
    engine::handle<FPController> controller;
    float storedHitSpread = 0;
    float storedKillSpread = 0;

private:
    // `from` moved toward `to` by the update function with the rate `step`.
    float Approach(float from, float to, float step) const;
    // Draws a mark's preset while its spread is at least the hide value, shrinking the spread.
    static void DrawMark(const Preset& preset, float& stored, float hideValue, float speed);
};

} // namespace TarvikFPSRuntime::UI
