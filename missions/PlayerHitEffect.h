#pragma once
// The HUD's full-screen hit flash: every hit sets the image's alpha to 1, and it fades to 0 over 1 / Speed
// seconds of game time (colour kept). A hit during a fade restarts it.
#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace engine {
class ui_image;
}

class PlayerHitEffect : public engine::component_of<PlayerHitEffect> {
public:
    float Speed = 0.1f;    // fade progress per second
    bool DebugHit = false; // set by hand: the next frame plays one flash
    engine::handle<engine::ui_image> CurrerntImage;
    float CurrentTime = 0; // progress of the running fade, 0..1
    bool CanSet = false;   // a fade is running
    float CurrentAlpha = 0;

    void on_create() override;
    void on_activate() override;
    void on_frame() override;

    void OnHitEffect();

    const engine::call_table* calls() const override;

private:
    void set_alpha(float alpha);
};
