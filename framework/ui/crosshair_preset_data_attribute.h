#pragma once
// The label of a preset kind for the tools that pick one ("Default", "Shotgun"), and whether they list it.
#include <string>

namespace TarvikFPSRuntime::UI {

class CrosshairPresetDataAttribute {
public:
    CrosshairPresetDataAttribute(std::string name_, bool hidden_) : name(std::move(name_)), hidden(hidden_) {}

    const std::string& GetName() const { return name; }
    void SetName(std::string value) { name = std::move(value); }
    bool Hidden() const { return hidden; }
    void Hidden(bool value) { hidden = value; }

private:
    std::string name;
    bool hidden;
};

} // namespace TarvikFPSRuntime::UI
