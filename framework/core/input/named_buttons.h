#pragma once
// The engine's named buttons ("Jump", "Fire1", ...), as the project's input settings bind them to keys: a button is
// down, held or up as its key is. Stands in here until the engine's input offers named buttons of its own. One
// table per world, empty at the start; a name without a key reads false.
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/key_code.h"

namespace TarvikFPSRuntime {

class NamedButtons {
public:
    static NamedButtons& current();

    // Binds (or rebinds) a button name to a key.
    void Bind(std::string_view buttonName, engine::key_code key);

    bool GetButtonDown(std::string_view buttonName) const;
    bool GetButton(std::string_view buttonName) const;
    bool GetButtonUp(std::string_view buttonName) const;

private:
    struct Entry {
        std::string name;
        engine::key_code key;
    };
    const Entry* Find(std::string_view buttonName) const;

    std::vector<Entry> buttons;
};

} // namespace TarvikFPSRuntime
