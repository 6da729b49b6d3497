#pragma once
// The entry of a respawn rule in the editor's menu of rules ("Character/On Death"); each rule class names its own.
#include <string>

namespace TarvikFPSRuntime {

class RespawnLogicMenuAttribute {
public:
    explicit RespawnLogicMenuAttribute(std::string path_) : path(std::move(path_)) {}
    const std::string& GetPath() const { return path; }
    void SetPath(std::string value) { path = std::move(value); }

private:
    std::string path;
};

} // namespace TarvikFPSRuntime
