/*
 * Draws a four-bar crosshair with a centre point, laid out anew on each pass from the current
 * screen size and the spread. OnElementsGUI first refreshes the textures through the game hooks,
 * then stops if the play is covered, then hands five rectangles to the base class. Initialize
 * fills empty texture slots beforehand.
 */
#include "framework/ui/default_crosshair_preset.h"

#include "engine/app/screen.h"
#include "engine/ui/sprite.h"
#include "framework/core/game_hooks.h"
#include "framework/ui/crosshair_utility.h"

namespace TarvikFPSRuntime::UI {

namespace {

void Take(CrosshairElement& element, const engine::sprite* sprite) {
    if (sprite != nullptr && sprite->texture() != nullptr) element.texture = sprite->texture();
}

} // namespace

void DefaultCrosshairPreset::Initialize(FPController* controller_) {
    CrosshairPreset::Initialize(controller_);
    // An element given a texture before this call keeps it.
    for (CrosshairElement* e : {&upElement, &downElement, &leftElement, &rightElement, &centerPoint})
        if (e->texture == nullptr) e->texture = CrosshairUtility::CreateTexture();
}

void DefaultCrosshairPreset::TakeTextures() {
    const engine::sprite* bars =
        GameHook::GetCrosshairSprite(GameHook::EnemyInFront() ? CrosshairSprite::Target : CrosshairSprite::Default);
    for (CrosshairElement* e : {&upElement, &downElement, &leftElement, &rightElement}) Take(*e, bars);
    Take(centerPoint, GameHook::GetCrosshairSprite(CrosshairSprite::CenterDot));
}

void DefaultCrosshairPreset::OnElementsGUI(float s) {
    TakeTextures();
    if (GameHook::CutSceneActive() || GameHook::CrosshairCovered()) return;
    const engine::screen& screen = engine::screen::current();
    // Halved as floats, so an odd screen size keeps its half pixel.
    const float W = static_cast<float>(screen.width());
    const float H = static_cast<float>(screen.height());
    // On 800 x 600 with spread 40, a bar 2 wide and 10 high starts at (399, 270) and ends at 280,
    // 20 above the middle.
    DrawElement(upElement, {(W - upElement.width) / 2, (H - s) / 2 - upElement.height, upElement.width,
                            upElement.height});
    DrawElement(downElement, {(W - downElement.width) / 2, (H + s) / 2, downElement.width, downElement.height});
    // Width and height swap here: the same bar lies at (370, 299), 10 across and 2 down.
    DrawElement(leftElement, {(W - s) / 2 - leftElement.height, (H - leftElement.width) / 2, leftElement.height,
                              leftElement.width});
    DrawElement(rightElement, {(W + s) / 2, (H - rightElement.width) / 2, rightElement.height, rightElement.width});
    DrawElement(centerPoint, {(W - centerPoint.width) / 2, (H - centerPoint.height) / 2, centerPoint.width,
                              centerPoint.height});
}

} // namespace TarvikFPSRuntime::UI
