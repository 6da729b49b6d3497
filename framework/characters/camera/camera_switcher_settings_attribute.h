#pragma once
// Marks a camera switcher class for the designer's tools: menu path, priority and whether it is hidden. Nothing in
// the running game reads it.
#include <string>

namespace TarvikFPSRuntime {

class CameraSwitcherSettingsAttribute {
public:
    explicit CameraSwitcherSettingsAttribute(std::string path, int priority = 0, bool hidden = false)
        : path_(std::move(path)), priority_(priority), hidden_(hidden) {}

    const std::string& GetPath() const { return path_; }
    void SetPath(std::string value) { path_ = std::move(value); }
    int GetPriority() const { return priority_; }
    void SetPriority(int value) { priority_ = value; }
    bool IsHidden() const { return hidden_; }
    void SetHidden(bool value) { hidden_ = value; }

private:
    std::string path_;
    int priority_;
    bool hidden_;
};

} // namespace TarvikFPSRuntime
