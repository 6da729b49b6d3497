#pragma once
// The player's simple respawn: on death a countdown of `delay` game seconds (shown, with drawOnGUI, in textField
// under uiRoot as textFieldPrefix with the seconds left in delayFormat, never below 0), then the health is set to
// respawnHealth where the player fell, and the countdown text is switched off. With respawnHealth 0 the player stays
// dead. Respawn kills the player now and starts the countdown unless one runs.
#include <memory>
#include <string>

#include "engine/audio/audio_source.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/transform.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_text.h"
#include "framework/characters/health/character_health.h"
#include "framework/characters/spawn/i_controller_respawner.h"

namespace TarvikFPSRuntime {

class ControllerRespawner : public engine::component_of<ControllerRespawner>, public IControllerRespawner {
public:
    void on_create() override;
    void on_first_frame() override;
    void on_after_frame() override;
    void Respawn() override;

    engine::transform* GetRespawnPoint() const { return respawnPoint.get(); }
    void SetRespawnPoint(engine::transform* value) { respawnPoint = value; }
    float GetDelay() const { return delay; }
    void SetDelay(float value) { delay = value; }
    int GetRespawnHealth() const { return respawnHealth; }
    void SetRespawnHealth(int value) { respawnHealth = value; }
    bool GetDrawOnGUI() const { return drawOnGUI; }
    void SetDrawOnGUI(bool value) { drawOnGUI = value; }
    const std::string& GetTextFieldPrefix() const { return textFieldPrefix; }
    void SetTextFieldPrefix(std::string value) { textFieldPrefix = std::move(value); }
    const std::string& GetDelayFormat() const { return delayFormat; }
    void SetDelayFormat(std::string value) { delayFormat = std::move(value); }
    engine::rect_transform* GetUIRoot() const { return uiRoot.get(); }
    void SetUIRoot(engine::rect_transform* value) { uiRoot = value; }
    engine::ui_text* GetTextField() const { return textField.get(); }
    void SetTextField(engine::ui_text* value) { textField = value; }
    CharacterHealth* GetHealth() const { return health.get(); }
    void SetHealth(CharacterHealth* value) { health = value; }
    engine::audio_source* GetAudioSource() const { return audioSource.get(); }
    void SetAudioSource(engine::audio_source* value) { audioSource = value; }
    double GetStoredDelay() const { return storedDelay; }

    // Designer data.
    engine::handle<engine::transform> respawnPoint; // kept; the player revives where it fell
    float delay = 5;                                // game seconds
    int respawnHealth = 0;
    bool drawOnGUI = false;
    std::string textFieldPrefix = "Respawn after: {0}";
    std::string delayFormat = "0.00";
    engine::handle<engine::rect_transform> uiRoot;
    engine::handle<engine::ui_text> textField;

private:
    engine::handle<CharacterHealth> health;
    engine::handle<engine::audio_source> audioSource;
    double storedDelay = 0; // game time of the death; 0 while no countdown runs
};

} // namespace TarvikFPSRuntime
