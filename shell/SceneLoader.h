#pragma once
// The component of every loading panel. Loads a scene by name in the background, shows a progress bar and a
// percent text, and lets the new scene replace the current one once the background load stands at 0.9 and the
// panel's minimum display time is over (at once with InstantLoad).
// Callers switch the panel object on first (so the activation step has run), then call LoadScene(name) once.
#include <memory>
#include <string>

#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace engine {
class ui_image;
class ui_text;
class async_load;
} // namespace engine

class SceneLoader : public engine::component_of<SceneLoader> {
public:
    std::string sceneName_s;
    engine::handle<engine::ui_image> loadingBar_I;
    engine::handle<engine::ui_text> loadingValue_T;
    bool executeInStart = false;
    bool InstantLoad = true;
    float Total_Time = 6; // seconds of scaled time the panel stays up at least, without InstantLoad
    bool CanLoadScene = false;
    // Counted by the display-time routine; not reset when the panel is switched on again.
    float Current_Time_Loading = 0;

    // Stores the name and starts the load routine.
    void LoadScene(std::string name);
    // Starts the load routine with the stored sceneName_s (bound to buttons).
    void LoadScene();

    void on_activate() override;
    const engine::call_table* calls() const override;

private:
    engine::routine load_routine();
    engine::routine display_time_routine();
};
