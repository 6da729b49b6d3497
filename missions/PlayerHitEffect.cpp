/*
 * Drives a fading overlay image: OnHitEffect makes it opaque and arms the fade, and on_frame
 * lowers its alpha until it reaches 0 and CanSet drops.
 */
#include "missions/PlayerHitEffect.h"

#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/math/scalar.h"
#include "engine/ui/ui_image.h"

void PlayerHitEffect::on_create() {
    CurrerntImage = object().get_component<engine::ui_image>();
    set_alpha(0);
}

void PlayerHitEffect::on_activate() {
    CurrentAlpha = 0;
    CanSet = false;
    CurrentTime = 0;
}

void PlayerHitEffect::OnHitEffect() {
    CanSet = true;
    CurrentTime = 0;
    CurrentAlpha = 0;
    set_alpha(1);
}

void PlayerHitEffect::on_frame() {
    // A debug flash already takes its first fade step in this same frame.
    if (DebugHit) {
        OnHitEffect();
        DebugHit = false;
    }
    if (!CanSet) return;
    CurrentTime += engine::time().delta * Speed;
    // At Speed 0.1 a 0.02 s frame adds 0.002, giving alpha 0.998 on the first step and 0 after
    // about 500 frames, or 10 s.
    CurrentAlpha = engine::mathf::lerp(1, 0, CurrentTime);
    set_alpha(CurrentAlpha);
    if (CurrentAlpha <= 0) CanSet = false;
}

void PlayerHitEffect::set_alpha(float alpha) {
    engine::ui_image* image = CurrerntImage.get();
    if (image == nullptr) return;
    engine::colour c = image->color();
    c.a = alpha;
    image->set_color(c);
}

const engine::call_table* PlayerHitEffect::calls() const {
    static const engine::call_table table{nullptr, {engine::bind_call("OnHitEffect", &PlayerHitEffect::OnHitEffect)}};
    return &table;
}
