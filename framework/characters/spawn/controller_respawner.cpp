/*
 * Brings a dead character back after a delay in game seconds. The health's death callback calls
 * Respawn, which notes the time, and on_after_frame counts down and restores the health.
 * storedDelay is both start time and flag: 0 means no respawn is running.
 */
#include "framework/characters/spawn/controller_respawner.h"

#include <algorithm>

#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "framework/core/utility/text_format.h"

namespace TarvikFPSRuntime {

void ControllerRespawner::on_create() {
    health = object().get_component<CharacterHealth>();
    audioSource = object().get_component<engine::audio_source>();
}

void ControllerRespawner::on_first_frame() {
    if (CharacterHealth* own = health.get()) own->AddOnDeadCallback([this] { Respawn(); });
}

void ControllerRespawner::Respawn() {
    // Ignores repeated calls during a countdown, so they do not restart it.
    if (storedDelay != 0) return;
    storedDelay = engine::time().time;
    if (CharacterHealth* own = health.get()) own->SetHealth(0);
}

void ControllerRespawner::on_after_frame() {
    if (storedDelay <= 0) return;
    const double elapsed = engine::time().time - storedDelay;
    engine::rect_transform* root = uiRoot.get();
    engine::ui_text* text = textField.get();
    if (drawOnGUI && root != nullptr && text != nullptr) {
        if (!root->object().active_self()) root->object().set_active(true);
        // Death at 12, a delay of 5 and a time of 14 show 3; the maximum keeps the last frame from
        // showing less than 0.
        text->set_text(FormatText(textFieldPrefix, FormatNumber(std::max(0.0, delay - elapsed), delayFormat)));
    }
    if (elapsed < delay) return;
    if (CharacterHealth* own = health.get()) own->SetHealth(respawnHealth);
    storedDelay = 0;
    if (drawOnGUI && root != nullptr) root->object().set_active(false);
}

} // namespace TarvikFPSRuntime
