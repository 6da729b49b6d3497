#pragma once
// The level carousel of the vehicle menu: a scroll view of level slides driven by a scrollbar whose value runs
// from 0 (first slide) to 1 (last slide). Every frame it derives the active slide from the value, lays the slides
// out around it (vertical mode), pulls the value onto the nearest slide while no pointer is held (the magnet),
// eases it toward the target of the last previous/next press, and places those two buttons.
// At creation, and on Rese_ui, it opens the slides of the mode in "Mode_Select" up to that mode's unlock counter.
//
// Slide i is active while v > s*0.5 + s*(i-1) and v <= clamp01(s*0.5 + s*i), s = 1/(count-1); with one slide s
// is infinite, the bound is not a number and no slide is active. Positions are world positions in canvas units
// (a screen-space canvas at the origin); button placements are local positions under their parent.
// A pending button easing is cleared while a pointer or finger is held (the magnet waits for the same).
#include <cstdint>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/math/colour.h"
#include "engine/math/vec2.h"
#include "engine/math/vec3.h"
#include "engine/math/vec4.h"
#include "engine/ui/sprite.h"

namespace engine {
class canvas;
class material;
class ui_scrollbar;
} // namespace engine

enum class scrolltype : std::uint8_t { Horizontal = 0, Vertical = 1 };
enum class slidesverticalalign : std::uint8_t { Top = 0, Middle = 1, Bottom = 2 };
enum class slideshorizontalalign : std::uint8_t { Left = 0, Center = 1, Right = 2 };

class SliderMenu : public engine::component_of<SliderMenu> {
public:
    static engine::handle<SliderMenu> Instance; // the last one created

    bool MainObjectBlock = false;                       // editor only
    engine::handle<engine::canvas> SliderMenuCanvas;    // its object carries the canvas scaler
    engine::handle<engine::scene_object> ScrollObject;  // carries the scroll view
    engine::handle<engine::scene_object> SlidesContent; // editor only
    // Each slide: a rectangle, a button, an image or raw image, and a third child that is its locked look.
    std::vector<engine::handle<engine::scene_object>> Slides;
    std::vector<engine::handle<engine::scene_object>> Slide_Locks; // same index; entries may be empty

    bool ScrollSettingsBlock = false; // editor only
    scrolltype ScrollType = scrolltype::Horizontal;
    bool ShowHorizontalScrollbar = false;
    engine::handle<engine::ui_scrollbar> HorizontalScrollbar;
    slidesverticalalign SlidesVerticalAlign = slidesverticalalign::Top; // editor only
    bool ShowVerticalScrollbar = false;
    engine::handle<engine::ui_scrollbar> VerticalScrollbar;
    slideshorizontalalign SlidesHorizontalAlign = slideshorizontalalign::Left; // editor only

    // Editor only.
    bool ScrollWithArrowBlock = false, ScrollWithArrow = false, LeftAndRight = false, HorizontalArrowStepByStep = false,
         UpAndDown = false, VerticalArrowStepByStep = false;
    float ArrowTransition = 0.1f;

    bool ScrollWithButtonsBlock = false; // editor only
    bool ScrollWithButtons = true;
    engine::handle<engine::scene_object> PreviousButtonObject; // image, button, rectangle
    engine::sprite_ref PreviousButtonImage;
    slideshorizontalalign PreviousButtonHorizontalAlign = slideshorizontalalign::Left; // editor only
    slidesverticalalign PreviousButtonVerticalAlign = slidesverticalalign::Top;        // editor only
    engine::vec4 PreviousButtonMargin; // z: margin in vertical mode, w: in horizontal mode
    bool PreviousButtonActive = true;
    engine::handle<engine::scene_object> NextButtonObject;
    engine::sprite_ref NextButtonImage;
    slideshorizontalalign NextButtonHorizontalAlign = slideshorizontalalign::Left; // editor only
    slidesverticalalign NextButtonVerticalAlign = slidesverticalalign::Top;        // editor only
    engine::vec4 NextButtonMargin; // x: margin in vertical mode, y: in horizontal mode
    bool NextButtonActive = true;
    float ButtonTransition = 0; // easing factor per frame toward the button target
    bool SliderMagnet = false;
    float MagnetTransition = 0; // easing factor per frame of the magnet

    bool SlidesPropertyBlock = false; // editor only
    int SlidesInView = 0;
    bool DefaultOffset = false; // editor only
    int ActiveSlideOffset = 0;  // editor only
    engine::vec2 SlideSize;     // canvas units
    engine::vec4 SlideMargin;   // x, z: gaps before and after a slide in vertical mode

    bool AnimationBlock = false; // editor only
    // Per state of a slide relative to the active one: previous, active, next.
    bool PreviousPositionAnimation = false;
    float PreviousOffset = 0, PreviousOffsetTransition = 0.1f;
    bool PreviousScaleAnimation = false;
    engine::vec2 PreviousScale{1, 1};
    float PreviousScaleTransition = 0.1f;
    bool PreviousRotateAnimation = false;
    engine::vec3 PreviousRotation{1, 1, 1}; // Euler degrees
    float PreviousRotationTransition = 0.1f;
    bool PreviousColorAnimation = false;
    engine::colour PreviousColor{1, 1, 1, 255};
    float PreviousColorTransition = 0.1f;
    bool PreviousBlurAnimation = false;                                 // editor only
    std::shared_ptr<const engine::material> PreviousBlurMaterial;       // editor only
    float PreviousBlurDistance = 0.02f, PreviousBlurTransition = 0.01f; // editor only
    int PreviousSiblingIndex = 0;                                       // editor only

    bool ActivePositionAnimation = false;
    float ActiveOffset = 0, ActiveOffsetTransition = 0.1f;
    bool ActiveScaleAnimation = false;
    engine::vec2 ActiveScale{1, 1};
    float ActiveScaleTransition = 0.1f;
    bool ActiveRotateAnimation = false;
    engine::vec3 ActiveRotation{1, 1, 1};
    float ActiveRotationTransition = 0.1f;
    bool ActiveColorAnimation = false;
    engine::colour ActiveColor{1, 1, 1, 255};
    float ActiveColorTransition = 0.1f;
    bool ActiveBlurAnimation = false;
    std::shared_ptr<const engine::material> ActiveBlurMaterial;
    float ActiveBlurDistance = 0.02f, ActiveBlurTransition = 0.01f;
    int ActiveSiblingIndex = 0;

    bool NextPositionAnimation = false;
    float NextOffset = 0, NextOffsetTransition = 0.1f;
    bool NextScaleAnimation = false;
    engine::vec2 NextScale{1, 1};
    float NextScaleTransition = 0.1f;
    bool NextRotateAnimation = false;
    engine::vec3 NextRotation{1, 1, 1};
    float NextRotationTransition = 0.1f;
    bool NextColorAnimation = false;
    engine::colour NextColor{1, 1, 1, 255};
    float NextColorTransition = 0.1f;
    bool NextBlurAnimation = false;
    std::shared_ptr<const engine::material> NextBlurMaterial;
    float NextBlurDistance = 0.02f, NextBlurTransition = 0.01f;
    int NextSiblingIndex = 0;

    float n = 0;          // slide count - 1, every frame
    float ScrollStep = 0; // 1 / (slide count - 1), every frame
    float k = 0;          // target value of the last button press
    bool ButtonClicked = false;

    void on_create() override;
    void on_frame() override;

    void NextButton();
    void PreviousButton();
    void Rese_ui();

    // Whether value v lies in slide i's active window for step s.
    static bool in_window(float v, float s, int i);

    const engine::call_table* calls() const override;

    // Which unlock counter opens the slides for one "Mode_Select" number, and its clamp (above -> back).
    struct mode_counter {
        std::string_view counter;
        int above;
        int back;
    };

private:
    struct state_look;
    state_look look_of(int j, int active) const;
    engine::ui_scrollbar* mode_scrollbar() const;
    void lay_out(int active);
    void place(int j, const state_look& look);
    void magnet();
    void buttons();
    void open_slides(std::string_view key, int above, int stored_back);
    void open_for_mode(std::span<const mode_counter> by_mode);
};
