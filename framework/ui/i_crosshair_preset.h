#pragma once
// What a crosshair asks of a preset: draw its elements around the screen centre at a spread (pixels).
namespace TarvikFPSRuntime::UI {

class ICrosshairPreset {
public:
    virtual ~ICrosshairPreset() = default;
    virtual void DrawElementsLayout(float spread) = 0;
};

} // namespace TarvikFPSRuntime::UI
