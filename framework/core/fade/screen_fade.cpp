/*
 * Draws one texture over the whole screen and eases its tint toward a target in each drawing step.
 * The fade calls only set the target and the speed; on_draw does the moving. The ping-pong routine
 * watches the alpha that on_draw produces to decide when to turn from fading in to fading out, so
 * it makes no progress while nothing is drawn.
 */
#include "framework/core/fade/screen_fade.h"

#include <cmath>

#include "engine/app/screen.h"
#include "engine/core/world.h"
#include "engine/math/scalar.h"
#include "engine/render/draw_recorder.h"

namespace TarvikFPSRuntime {

namespace {
// Easing covers a fraction of the remaining gap, so the target may never be met exactly and
// arrival needs a tolerance: alpha 0.995 against 1 counts as arrived, 0.98 does not.
bool Near(float a, float b) { return std::fabs(a - b) < ScreenFade::ArrivalTolerance; }
} // namespace

void ScreenFade::on_create() {
    const engine::screen& s = engine::screen::current();
    textureRect = {0, 0, static_cast<float>(s.width()), static_cast<float>(s.height())};
    texture = std::make_shared<engine::texture>("ScreenFade", 1, 1, engine::colour::black());
    texture->apply();
}

void ScreenFade::on_draw() {
    // With speed 3 and a frame of 0.02 s each step covers 0.06 of the remaining gap, so alpha
    // going from 0 to 1 reads 0.06, then 0.1164: fast at first, slower near the end.
    currentColor = engine::colour::lerp(currentColor, targetColor, currentSpeed * engine::time().delta);
    engine::draw_recorder::draw_texture(textureRect, texture, currentColor, DrawDepth);
}

void ScreenFade::StopPingPong() {
    if (pingPongCoroutine.serial != 0) stop_routine(pingPongCoroutine);
    pingPongCoroutine = {};
}

void ScreenFade::ApplyTarget(engine::colour color, float speed) {
    targetColor = color;
    currentSpeed = speed;
    // The texture is made in on_create; a fade asked for before that still sets the target and the
    // speed.
    if (texture) {
        texture->set_pixel(0, 0, color);
        texture->apply();
    }
}

// Keeps the target's red, green and blue, so a fade out changes the opacity without drifting
// toward another colour.
void ScreenFade::ClearColor(engine::colour color) { targetColor = color.with_alpha(0); }

void ScreenFade::InFade(engine::colour color, float speed) {
    StopPingPong();
    ApplyTarget(color, speed);
}

void ScreenFade::OutFade(float speed) {
    StopPingPong();
    ClearColor(targetColor);
    currentSpeed = speed;
}

void ScreenFade::PingPongFade(ScreenFadeProperties fadeProperties) {
    if (pingPongCoroutine.running()) return;
    pingPongCoroutine = {};
    const engine::routine_handle run = start_routine(PingPongFadeCoroutine(fadeProperties));
    // A ping-pong that ended inside the start leaves nothing running.
    if (run.running()) pingPongCoroutine = run;
}

engine::routine ScreenFade::PingPongFadeCoroutine(ScreenFadeProperties fadeProperties) {
    ApplyTarget(fadeProperties.inFadeColor, fadeProperties.inFadeSpeed);
    bool outPhase = false;
    while (true) {
        if (!outPhase) {
            if (!Near(currentColor.a, targetColor.a)) {
                co_await engine::next_frame{};
                continue;
            }
            currentSpeed = fadeProperties.outFadeSpeed;
            ClearColor(targetColor);
            outPhase = true;
        }
        // When both the drawn and the fade-in colour are already nearly transparent, both phases
        // pass without waiting for a frame and the routine ends inside its start.
        if (Near(currentColor.a, targetColor.a)) break;
        co_await engine::next_frame{};
    }
    pingPongCoroutine = {};
}

} // namespace TarvikFPSRuntime
