#pragma once
// The default input controller: logical names through the key mapping asset to the engine's axes and keys. An
// unmapped name, or no mapping asset, answers 0 or false. With lockCursorOnStart its first frame locks the cursor
// to the window and hides it.
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/component.h"
#include "framework/core/input/default_input_mapping.h"
#include "framework/core/input/input_controller.h"

namespace TarvikFPSRuntime {

class DefaultInputController : public engine::component_of<DefaultInputController, InputController> {
public:
    float GetAxis(std::string_view axisName) override;
    float GetAxisRaw(std::string_view axisName) override;
    bool GetButtonDown(std::string_view buttonName) override;
    bool GetButton(std::string_view buttonName) override;
    bool GetButtonUp(std::string_view buttonName) override;

    const std::shared_ptr<DefaultInputMapping>& GetDefaultInputMapping() const { return inputMapping; }
    void SetDefaultInputMapping(std::shared_ptr<DefaultInputMapping> value) { inputMapping = std::move(value); }
    bool LockCursorOnStart() const { return lockCursorOnStart; }
    void LockCursorOnStart(bool value) { lockCursorOnStart = value; }

    void on_first_frame() override;

private:
    const std::string* EngineAxis(std::string_view axisName);
    bool Key(std::string_view buttonName, engine::key_code& key) const;

    std::shared_ptr<DefaultInputMapping> inputMapping;
    bool lockCursorOnStart = false;
    std::string axisScratch; // reused, so that per-frame queries allocate nothing once warm
};

} // namespace TarvikFPSRuntime
