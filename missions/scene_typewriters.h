#pragma once
// The scene controllers that hold a subtitle typewriter and an objective typewriter (the first-person level
// controller and the motorbike, limousine, monster-truck and formula controllers), visited in that order, each
// only while its static instance exists. Either typewriter may be null.
#include <functional>

class substitleManager;

namespace scene_typewriters {

using visit = std::function<void(substitleManager* subtitle, substitleManager* objective)>;
void for_each_present(const visit& fn);

} // namespace scene_typewriters
