#pragma once
// The project's names of the 32 object layers. The engine's own: 0 "Default", 1 "TransparentFX", 2 "Ignore Raycast"
// (the layer casts skip unless a mask names it), 4 "Water", 5 "UI"; the game names its own layers at start-up.
// Answered by name (-1 for a name no layer has, and for "") and by number ("" for an unnamed layer or a number
// outside 0..31). Main thread only, like the rest of the engine.
#include <initializer_list>
#include <string>
#include <string_view>

namespace engine {

class layer_names {
public:
    static constexpr int count = 32;

    layer_names() = delete;

    static int layer_of(std::string_view name);
    static const std::string& name_of(int layer);
    // Names a layer ("" unnames it); a number outside 0..31 is refused with a log line, and so is a new name for one
    // of the engine's own layers.
    static bool set_name(int layer, std::string name);
    // The mask of the named layers; names no layer has add nothing.
    static int mask_of(std::initializer_list<std::string_view> names);
    // Back to the engine's own names only.
    static void reset();
    // One of the layers the engine names itself.
    static bool engine_layer(int layer);
};

} // namespace engine
