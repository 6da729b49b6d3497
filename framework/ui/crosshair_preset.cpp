/*
 * Draws one crosshair layout turned about the screen centre. DrawElementsLayout checks the hide
 * state, advances the angle, sets the rotation and calls OnElementsGUI for the elements
 * themselves; the DrawElement overloads all end in the one that draws outline and texture.
 * Initialize has to come first, as it supplies the controller and the pivot.
 */
#include "framework/ui/crosshair_preset.h"

#include "engine/core/world.h"
#include "engine/ui/gui.h"
#include "framework/characters/controller/fp_controller.h"
#include "framework/ui/crosshair_utility.h"

namespace TarvikFPSRuntime::UI {

namespace {
constexpr float FullTurn = 360; // degrees
}

void CrosshairPreset::Initialize(FPController* controller_) {
    controller = controller_;
    // The centre is read at this call, not at each draw.
    screenCenter = CrosshairUtility::GetScreenCenter();
}

FPController* CrosshairPreset::GetController() const { return controller.get(); }

bool CrosshairPreset::Hidden() const {
    if (hideState == ControllerState::None) return false;
    const FPController* c = controller.get();
    // hideState works as a mask: one flag in common with the controller's state is enough to hide.
    // Without a controller nothing is hidden.
    return c != nullptr && (c->GetState() & hideState) != ControllerState::None;
}

void CrosshairPreset::UpdateAngle() {
    const float step = rotationSpeed * engine::time().delta;
    switch (rotationSide) {
    case RotationSide::Right: updatedAngle += step; break;
    case RotationSide::Left: updatedAngle -= step; break;
    // Returns before the wrap and drops any turn built up so far, so the fixed angle applies at
    // once.
    case RotationSide::None: updatedAngle = angle; return;
    }
    // -360 and 360 look the same, so the wrap keeps the angle from growing without end. What
    // exceeds 360 is dropped: 358 plus a step of 5 becomes -360.
    if (updatedAngle >= FullTurn) updatedAngle = -FullTurn;
}

void CrosshairPreset::DrawElementsLayout(float spread) {
    // Comes before UpdateAngle, so a hidden crosshair does not turn and resumes at the angle it
    // had.
    if (Hidden()) return;
    UpdateAngle();
    // The GUI matrix is shared; without putting it back, later drawing would be rotated too.
    const engine::draw_matrix before = engine::gui::matrix();
    engine::gui::rotate_around_pivot(updatedAngle, screenCenter);
    OnElementsGUI(spread);
    engine::gui::set_matrix(before);
}

void CrosshairPreset::DrawElement(const std::shared_ptr<engine::texture>& texture, engine::rect position,
                                  engine::colour color, float outlineAmount, engine::colour outlineColor,
                                  bool visible) {
    if (!visible) return;
    storedColor = engine::gui::color();
    // The outline is the same texture, enlarged and drawn first so that the element covers its
    // middle. A 3 x 15 bar at (10, 20) with outline 1 gets a 5 x 17 one at (9, 19).
    if (outlineAmount > 0) {
        engine::gui::set_color(outlineColor);
        engine::gui::draw_texture({position.x - outlineAmount, position.y - outlineAmount,
                                   position.width + 2 * outlineAmount, position.height + 2 * outlineAmount},
                                  texture);
    }
    engine::gui::set_color(color);
    engine::gui::draw_texture(position, texture);
    engine::gui::set_color(storedColor);
}

// The given size replaces the element's own, while its offsets still shift the position.
void CrosshairPreset::DrawElement(const CrosshairElement& element, float x, float y, float width, float height) {
    DrawElement(element.texture, {x + element.xPositionOffset, y + element.yPositionOffset, width, height},
                element.color, element.outlineAmount, element.outlineColor, element.visible);
}

void CrosshairPreset::DrawElement(const CrosshairElement& element, float x, float y) {
    DrawElement(element, x, y, element.width, element.height);
}

void CrosshairPreset::DrawElement(const CrosshairElement& element, engine::rect rectangle) {
    DrawElement(element, rectangle.x, rectangle.y, rectangle.width, rectangle.height);
}

std::shared_ptr<engine::texture> CrosshairPreset::CreateSquadTexture(engine::colour color) {
    return CrosshairUtility::CreateTexture(color);
}

} // namespace TarvikFPSRuntime::UI
