#pragma once
// A crosshair preset: textured rectangles drawn around the screen centre at a spread, in screen pixels with y
// growing downward. It draws nothing while the controller's state shares a bit with hideState (without a
// controller it always draws). Its drawing is turned about the screen centre: by `angle` degrees, or, spinning,
// by an angle that changes by rotationSpeed degrees per second (growing to the Right, shrinking to the Left) and
// jumps from 360 or more to -360 (nothing wraps at the low end). The turn holds for the preset's own drawing
// only: the drawing matrix is put back when it is done, so the presets of one crosshair turn each on their own.
//
// Presets are plain values of the crosshair that holds them; a copy of the crosshair gets copies of its presets.
#include <memory>

#include "engine/core/handle.h"
#include "engine/math/colour.h"
#include "engine/math/rect.h"
#include "engine/math/vec2.h"
#include "engine/render/texture.h"
#include "framework/characters/controller/controller_state.h"
#include "framework/ui/crosshair_element.h"
#include "framework/ui/i_crosshair_preset.h"

namespace TarvikFPSRuntime {
class FPController;
}

namespace TarvikFPSRuntime::UI {

class CrosshairPreset : public ICrosshairPreset {
public:
    enum class RotationSide : int { None = 0, Left = 1, Right = 2 };

    static constexpr float DefaultRotationSpeed = 25; // degrees per second

    CrosshairPreset() = default;
    CrosshairPreset(const CrosshairPreset&) = default;
    CrosshairPreset& operator=(const CrosshairPreset&) = default;
    ~CrosshairPreset() override = default;

    // Keeps the controller and the screen centre.
    virtual void Initialize(FPController* controller);
    void DrawElementsLayout(float spread) override;
    virtual void OnElementsGUI(float spread) = 0;
    // A copy of this preset, of its own kind.
    virtual std::shared_ptr<CrosshairPreset> Clone() const = 0;

    // The texture tinted with `color` in the rectangle, after its outline (the rectangle grown by outlineAmount on
    // every side, tinted with outlineColor) when outlineAmount is above 0; nothing when not visible. The drawing
    // colour is the same afterwards.
    void DrawElement(const std::shared_ptr<engine::texture>& texture, engine::rect position, engine::colour color,
                     float outlineAmount, engine::colour outlineColor, bool visible);
    // The element at (x + its x offset, y + its y offset) with the given size.
    void DrawElement(const CrosshairElement& element, float x, float y, float width, float height);
    // ... with its own size.
    void DrawElement(const CrosshairElement& element, float x, float y);
    void DrawElement(const CrosshairElement& element, engine::rect rectangle);
    static std::shared_ptr<engine::texture> CreateSquadTexture(engine::colour color);

    ControllerState GetHideState() const { return hideState; }
    void SetHideState(ControllerState value) { hideState = value; }
    FPController* GetController() const;

    RotationSide rotationSide = RotationSide::None;
    float angle = 0; // degrees, while not spinning
    float rotationSpeed = DefaultRotationSpeed;
    ControllerState hideState = ControllerState::None;

protected:
    engine::handle<FPController> controller;
    engine::vec2 screenCenter;
    engine::colour storedColor = engine::colour::white();
    float updatedAngle = 0; // degrees, the turn of this frame's drawing

private:
    // The controller's state shares a bit with hideState.
    bool Hidden() const;
    // Steps the spin (or takes the fixed angle) into updatedAngle.
    void UpdateAngle();
};

} // namespace TarvikFPSRuntime::UI
