/*
 * Runs a weapon's crosshair: creation finds the controller and hands it to the presets, and each
 * draw pass updates the spreads and gives them to the presets to draw. The base spread is shared:
 * ApplyFireSpread pushes it toward the shot's value, and the next pass moves it on toward the row
 * of the current state. Hit and kill marks go through one helper, each with its own stored spread,
 * and are drawn after the base.
 */
#include "framework/ui/crosshair.h"

#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/math/scalar.h"
#include "framework/characters/controller/fp_c_controller.h"
#include "framework/core/game_hooks.h"
#include "framework/ui/crosshair_report.h"

namespace TarvikFPSRuntime::UI {

namespace {

Crosshair::Preset CopyOf(const Crosshair::Preset& preset) { return preset ? preset->Clone() : nullptr; }

} // namespace

// The controller handle is not copied: the new crosshair has none until on_create or SetController
// gives it one.
Crosshair::Crosshair(const Crosshair& other)
    : component_of(other), crosshairPreset(CopyOf(other.crosshairPreset)), crosshairStates(other.crosshairStates),
      fireSpread(other.fireSpread), hitPreset(CopyOf(other.hitPreset)), hitSpread(other.hitSpread),
      hitHideValue(other.hitHideValue), killPreset(CopyOf(other.killPreset)), killSpread(other.killSpread),
      killHideValue(other.killHideValue), spreadUpdateFunction(other.spreadUpdateFunction), spread(other.spread),
      visible(other.visible), storedHitSpread(other.storedHitSpread), storedKillSpread(other.storedKillSpread) {}

void Crosshair::on_create() {
    FPController* found = transform().root().object().get_component<FPCController>();
    controller = found;
    // Presets may be null and are skipped; a controller that was not found is still passed on, as
    // null.
    for (const Preset* preset : {&crosshairPreset, &hitPreset, &killPreset})
        if (*preset) (*preset)->Initialize(found);
}

FPController* Crosshair::GetController() const { return controller.get(); }
void Crosshair::SetController(FPController* value) { controller = value; }

void Crosshair::on_draw() {
    if (!visible) return;
    OnBasePresetGUI();
    OnHitPresetGUI();
    OnKillPresetGUI();
    // Runs after the draws, so it compares the spreads as already shrunk in this pass.
    if (CrosshairReport::Observed())
        CrosshairReport::Marks(GameHook::EnemyInFront(), hitPreset && storedHitSpread >= hitHideValue,
                               killPreset && storedKillSpread >= killHideValue);
}

// The meaning of step depends on the function: from 10 to 20, MoveTowerds with step 3 and Lerp
// with step 0.3 both give 13.
float Crosshair::Approach(float from, float to, float step) const {
    switch (spreadUpdateFunction) {
    case SpreadUpdateFunction::MoveTowerds: return engine::mathf::move_towards(from, to, step);
    case SpreadUpdateFunction::Lerp: return engine::mathf::lerp(from, to, step);
    case SpreadUpdateFunction::SmoothStep: return engine::mathf::smooth_step(from, to, step);
    case SpreadUpdateFunction::Static: break;
    }
    return from;
}

void Crosshair::OnBasePresetGUI() {
    if (const FPController* c = controller.get()) {
        const ControllerState state = c->GetState();
        for (const CrosshairState& row : crosshairStates) {
            if (row.state != state) continue;
            spread = Approach(spread, row.crosshairSpread.value, row.crosshairSpread.speed * engine::time().delta);
            break;
        }
    }
    // Outside the controller check, so without a controller the preset is still drawn, at the last
    // spread.
    if (crosshairPreset) crosshairPreset->DrawElementsLayout(spread);
}

void Crosshair::ApplyFireSpread() {
    // With speed 0.5 and a 0.02 s frame, SmoothStep gets 0.5 while Lerp and MoveTowerds get 0.01.
    const float rate = spreadUpdateFunction == SpreadUpdateFunction::SmoothStep
                           ? fireSpread.speed
                           : engine::time().delta * fireSpread.speed;
    spread = Approach(spread, fireSpread.value, rate);
}

void Crosshair::DrawMark(const Preset& preset, float& stored, float hideValue, float speed) {
    // The -1 stored by ShowKillEffect fails this test for a hide value of 0 or more, which is how
    // a kill cancels the hit mark. The shrinking spread nears 0 from above, so a mark needs a hide
    // value above 0 to end by itself.
    if (stored < hideValue) return;
    // Shrinks before drawing, and does so even without a preset, so the mark's timing does not
    // depend on having one.
    stored = engine::mathf::smooth_step(stored, 0, speed * engine::time().delta);
    if (preset) preset->DrawElementsLayout(stored);
}

void Crosshair::OnHitPresetGUI() { DrawMark(hitPreset, storedHitSpread, hitHideValue, hitSpread.speed); }
void Crosshair::OnKillPresetGUI() { DrawMark(killPreset, storedKillSpread, killHideValue, killSpread.speed); }

} // namespace TarvikFPSRuntime::UI

