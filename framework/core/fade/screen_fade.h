#pragma once
// The full-screen colour overlay, a scene service drawn over everything (drawing depth -2). Each drawing step eases
// the drawn colour toward the target by clamp01(speed x frame time). A fade in sets the target colour, the speed and
// the overlay texture's pixel; a fade out sets only the target's alpha to 0 and the speed. Any fade in or out ends a
// running ping-pong; a ping-pong (fade in, then out by itself) starts only while none runs.
#include <memory>

#include "engine/core/routine.h"
#include "engine/math/colour.h"
#include "engine/math/rect.h"
#include "engine/render/texture.h"
#include "framework/core/fade/i_screen_fade.h"
#include "framework/core/fade/screen_fade_properties.h"
#include "framework/core/singleton/singleton.h"

namespace TarvikFPSRuntime {

class ScreenFade : public engine::component_of<ScreenFade, Singleton<ScreenFade>>, public IScreenFade {
public:
    static constexpr int DrawDepth = -2;
    static constexpr float ArrivalTolerance = 0.01f; // alpha distance at which a ping-pong phase is done

    ScreenFade() = default;
    // Designer settings only; the overlay and its state are made at creation.
    ScreenFade(const ScreenFade& other) : component_of(other), properties(other.properties) {}

    void on_create() override;
    void on_draw() override;

    virtual void PingPongFade() { PingPongFade(properties); }
    virtual void PingPongFade(ScreenFadeProperties fadeProperties);
    void InFade() override { InFade(properties.inFadeColor, properties.inFadeSpeed); }
    virtual void InFade(engine::colour color) { InFade(color, properties.inFadeSpeed); }
    virtual void InFade(engine::colour color, float speed);
    virtual void InFade(ScreenFadeProperties fadeProperties) {
        InFade(fadeProperties.inFadeColor, fadeProperties.inFadeSpeed);
    }
    void OutFade() override { OutFade(properties.outFadeSpeed); }
    virtual void OutFade(float speed);
    virtual void OutFade(ScreenFadeProperties fadeProperties) { OutFade(fadeProperties.outFadeSpeed); }
    virtual engine::routine PingPongFadeCoroutine(ScreenFadeProperties fadeProperties);

    const ScreenFadeProperties& GetProperties() const { return properties; }
    void SetProperties(ScreenFadeProperties value) { properties = value; }
    engine::colour GetCurrentColor() const { return currentColor; }
    engine::colour GetTargetColor() const { return targetColor; }
    bool IsPingPonging() const { return pingPongCoroutine.running(); }

private:
    void StopPingPong();
    void ApplyTarget(engine::colour color, float speed);
    void ClearColor(engine::colour color);

    ScreenFadeProperties properties = ScreenFadeProperties::DefaultProperties;
    engine::rect textureRect;
    std::shared_ptr<engine::texture> texture;
    engine::colour targetColor = engine::colour::clear();
    engine::colour currentColor = engine::colour::clear();
    float currentSpeed = 0;
    engine::routine_handle pingPongCoroutine;
};

} // namespace TarvikFPSRuntime
